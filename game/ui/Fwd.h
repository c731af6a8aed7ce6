/*
 * Declares UI classes by name, so that headers can hold references to them without including their
 * definitions. Those in the nested namespaces are lifted into VELMODEV by using-declarations, so
 * code there can name them directly.
 */
#pragma once

namespace VELMODEV {

namespace Component::UI {
// These classes belong to the nested namespace. A class of the same name defined directly in
// VELMODEV would clash with the using-declaration below.
class CanvasSetCam;
class Legible;
class PopUpJoyStick;
class SafeArea;
class StageSelectButton;
class TMPTextHead;
class UI2DArrow;
class UIIndicator;
class UITriggeringActive;
class UITubeShopCount;
class WorldFigure;
} // namespace Component::UI

namespace UI {
class UIShop;
class UIShopContents;
} // namespace UI

using Component::UI::CanvasSetCam;
using Component::UI::Legible;
using Component::UI::PopUpJoyStick;
using Component::UI::SafeArea;
using Component::UI::StageSelectButton;
using Component::UI::TMPTextHead;
using Component::UI::UI2DArrow;
using Component::UI::UIIndicator;
using Component::UI::UITriggeringActive;
using Component::UI::UITubeShopCount;
using Component::UI::WorldFigure;
using UI::UIShop;
using UI::UIShopContents;

class Cheat;
class LoadingScreen;
class LogViewer;
class MapIntro;
class MoneyUI;
class OfficePopUp;
class SnsBtn;
class SnsPopUp;
class UI_MapBTN;
class UIHireWorkerPopUp;
class UIManager;
class UIMap;
class UIMessege;
class UIShopSwiper;
class UIShopTouchCam;

} // namespace VELMODEV
