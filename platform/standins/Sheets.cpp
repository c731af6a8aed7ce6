#include "platform/standins/Sheets.h"

#include "engine/core/PerRun.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

using namespace engine;

namespace platform::sheets {

void Sheet(Node& root, int depth) { root.Add<Canvas>(Placement::Overlay, depth).ownInput = true; }

Image& Backdrop(Node& parent, Color color) {
    Image& image = AddRect(parent, "Backdrop").Add<Image>();
    image.color = color;
    // Without this the pointer would reach what lies behind.
    image.blocksPointer = true;
    return image;
}

Image& Picture(Node& parent, const std::string& spritePath, const Anchoring& at, Color tint) {
    Image& image = AddRect(parent, "Picture", at).Add<Image>();
    image.sprite = PerRun<Sprites>().Find(spritePath);
    image.color = tint;
    return image;
}

Image& Rounded(Node& parent, Color color, const Anchoring& at) { return Picture(parent, "Widgets/Round", at, color); }

Label& Words(Node& parent, std::string text, float size, Color color, const Anchoring& at) {
    Label& label = AddRect(parent, "Words", at).Add<Label>();
    label.color = color;
    return label.SetStyle({.size = size, .wrap = true}).SetText(std::move(text));
}

void Choice(Node& parent, const std::string& text, Color color, const Anchoring& at, std::function<void()> onClick) {
    Node& root = AddRect(parent, text, at);
    // Three layers make the capsule: an ink one, a darker shade inset by 7, and the bright top
    // inset by 7 but by 20 on one side. The 13 left over there show the darker shade as the lip.
    Node& face = Rounded(root, kInk, Stretched()).GetNode();
    Rounded(face, Lerp(color, kInk, 0.3f), Stretched(7));
    Node& top = Rounded(face, color, Stretched({7, 7, 7, 20})).GetNode();
    // This is a whole new style, so the size has to be given again beside the outline.
    Words(top, text, 52, kWhite, Stretched(8)).SetStyle({.size = 52, .ink = {.outline = 0.11f, .outlineColor = kInk}});

    Button& button = root.Add<Button>();
    button.face = face;
    button.onClick.Subscribe(std::move(onClick));
}

} // namespace platform::sheets
