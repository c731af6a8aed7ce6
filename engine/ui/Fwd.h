/*
 * Declares UI types by name, for headers that need no full definitions.
 */
#pragma once

namespace engine::ui {

class Button;
class Canvas;
class CanvasGroup;
class EventSystem;
class Graphic;
class Image;
class Label;
class Layout;
class Pen;
class RectTransform;
class ScrollView;
class Toggle;
struct Pointer;

} // namespace engine::ui
