/*
 * Opens an image dialog with five buttons, labelled in the current language, and takes a picture
 * of it named "buttons".
 */
#include "driver/Tour.h"
#include "services/LanguageController.h"
#include "ui/dialogs/MsgDlgView.h"

TEST_F(Tour, AdaptiveButtonRow) {
    // The three custom buttons bring their own texts, whose length depends on the translation. No
    // and Yes set only a style and a return value and leave the text at its default.
    const std::vector<DlgViewButtonInfo> buttons{
        {.text = Translate("COACHEVENT_INVITED_SQUAD"), .iconStyle = "Team", .returnValue = MsgDlgReturn::Custom1},
        {.text = Translate("MENU_RANKINGBUTTON"), .iconStyle = "Custom", .returnValue = MsgDlgReturn::Custom2},
        {.text = Translate("OPTIONS_LANGUAGEBUTTON"), .iconStyle = "Custom", .returnValue = MsgDlgReturn::Custom3},
        {.iconStyle = "No", .returnValue = MsgDlgReturn::No},
        {.iconStyle = "Yes", .returnValue = MsgDlgReturn::Yes}};
    ZubView::Open<MsgDlgImgView>(MsgDlgType::Custom, Translate("COACHEVENT_INVITED_TITLE"),
                                 Translate("COACHEVENT_INVITED_TEXT", "Ana Ribeiro", "Serralva", "Division 1"),
                                 "mark_email_unread", Sound::None, nullptr, buttons);
    Shoot("buttons");
}
