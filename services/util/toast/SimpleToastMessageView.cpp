/*
 * Applies the settings to the parts of the toast: place, background, font and sort order.
 */
#include "services/util/toast/SimpleToastMessageView.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace Tamberlo {

void SimpleToastMessageView::Init(const SimpleToastMessageSettings& settings) {
    // Stored once, so a repeated Init does not add up offsets: from 100, an offset of 10 gives 110
    // each time.
    if (!_orgAlignPos) _orgAlignPos = _rtfAlign->AnchoredPosition();
    _rtfAlign->SetAnchoredPosition(*_orgAlignPos + settings.PositionOffset());
    if (settings.BgSprite()) _itemView->_imageBg->sprite = settings.BgSprite();
    _itemView->_imageBg->color = settings.BgColor();
    _itemView->SetFont(settings.FontAsset(), settings.FontMaterial());
    Sibling<ui::Canvas>()->sortOrder = settings.SortingOrder();
}

} // namespace Tamberlo
