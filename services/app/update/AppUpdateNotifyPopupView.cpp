/*
 * Fills the update popup with texts in the app's language, shows it and reports the outcome once.
 * Show stores the callback and activates the node; a click, a call to Hide or a failed refresh
 * ends in _Hide, which locks the buttons, deactivates the node and passes the result on. Show sets
 * the callback and the lock afresh, so one view serves many showings.
 */
#include "services/app/update/AppUpdateNotifyPopupView.h"

#include <map>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "services/app/shell/App.h"

namespace Tamberlo::Core::AppUpdateNotify {
namespace {

const AppUpdateNotifyPopupView::LocalizeText& TextsIn(SystemLanguage language) {
    static const std::map<SystemLanguage, AppUpdateNotifyPopupView::LocalizeText> _textSet{
        {SystemLanguage::English, {"Notice", "This feature requires an update.", "UPDATE", "Not now"}},
        {SystemLanguage::Japanese, {"知らせ", "この機能にはアップデートが必要です。", "アップデート", "今じゃない"}},
        {SystemLanguage::Korean, {"Notice", "이 기능을 사용하려면 업데이트가 필요합니다.", "업데이트", "나중에 하기"}},
        {SystemLanguage::ChineseSimplified, {"注意", "此功能需要更新。", "更新", "现在不要"}},
        {SystemLanguage::ChineseTraditional, {"注意", "此功能需要更新。", "更新", "現在不要"}},
        {SystemLanguage::German,
         {"Beachten", "Für diese Funktion ist ein Update erforderlich.", "AKTUALISIEREN", "Nicht jetzt"}},
        {SystemLanguage::French,
         {"Avis", "Cette fonctionnalité nécessite une mise à jour.", "MISE À JOUR", "Pas maintenant"}},
        {SystemLanguage::Spanish,
         {"Aviso", "Esta característica requiere una actualización.", "ACTUALIZAR", "Ahora no"}},
        {SystemLanguage::Thai, {"สังเกต", "คุณลักษณะนี้ต้องมีการอัปเดต", "อัปเดต", "ไม่ใช่ตอนนี้"}},
        {SystemLanguage::Indonesian, {"Melihat", "Fitur ini memerlukan pembaruan.", "MEMPERBARUI", "Tidak sekarang"}},
        {SystemLanguage::Portuguese, {"Perceber", "Este recurso requer uma atualização.", "ATUALIZAR", "Agora não"}},
        {SystemLanguage::Arabic, {"يلاحظ", "هذه الميزة تتطلب التحديث.", "تحديث", "ليس الآن"}},
        {SystemLanguage::Turkish, {"Fark etme", "Bu özellik bir güncelleme gerektirir.", "GÜNCELLEME", "Şimdi değil"}},
        {SystemLanguage::Italian,
         {"Avviso", "Questa funzionalità richiede un aggiornamento.", "AGGIORNAMENTO", "Non adesso"}},
        {SystemLanguage::Russian, {"Уведомление", "Эта функция требует обновления.", "ОБНОВЛЯТЬ", "Не сейчас"}},
    };
    // The at call throws for an absent key, so an unlisted language is first swapped for English,
    // whose entry must stay in the table.
    return _textSet.at(_textSet.contains(language) ? language : SystemLanguage::English);
}

} // namespace

void AppUpdateNotifyPopupView::Show(AppUpdateNotifyManager::Callback onHideCallback) {
    _lockedButtons = false;
    _onHideCallback = std::move(onHideCallback);
    // A missing label is answered with FailedToShow before Show returns, and the node is not
    // activated.
    if (!RefreshView()) return _Hide(EResult::FailedToShow);
    GetNode().SetActive(true);
}

bool AppUpdateNotifyPopupView::RefreshView() {
    // All four labels are checked before the first is written, so a half-filled popup cannot
    // appear.
    if (!TXT_Title || !TXT_Message || !TXT_UpdateCaption || !TXT_NotNowCaption) return false;
    const LocalizeText& texts = TextsIn(App::Language());
    TXT_Title->SetText(texts.Title);
    TXT_Message->SetText(texts.Message);
    TXT_UpdateCaption->SetText(texts.Update);
    TXT_NotNowCaption->SetText(texts.NotNow);
    return true;
}

void AppUpdateNotifyPopupView::_Hide(EResult result) {
    _lockedButtons = true;
    GetNode().SetActive(false);
    // The stored callback is emptied before it is called. A second _Hide then finds nothing to
    // call, and a callback that calls Show again does not lose the new one stored there.
    if (const auto callback = std::exchange(_onHideCallback, {})) callback(result);
}

void AppUpdateNotifyPopupView::OnButtonEvent(engine::ui::Button& button) {
    if (_lockedButtons) return;
    if (BTN_Update == &button) {
        _Hide(EResult::Update);
    } else if (BTN_NotNow == &button) {
        _Hide(EResult::NotNow);
    }
}

} // namespace Tamberlo::Core::AppUpdateNotify
