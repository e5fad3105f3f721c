/*
 * Shows the everyday dialogs and routes each button to the action given for it. The controller's
 * functions pack their arguments into one Content, whose form decides which buttons appear and
 * what the back key means. The view keeps that Content while it is open, and the check box is
 * written back to the object shared with the opener before a yes, no or OK action runs.
 */
#include "ui/dialogs/DialogPopUpView.h"

#include "services/LanguageController.h"
#include "ui/ScreenController.h"

using Form = DialogPopUpView::Form;

void DialogPopUpView::Initialize(Content dialog) {
    content = std::move(dialog);
    // The box starts from the shared value, but its changes stay in the view until ReadCheckBox.
    // More info runs its action without closing, so the question still waits for an answer.
    Set({{"title", content.title},
         {"description", content.description},
         {"asks", content.form != Form::Ok},
         {"hasCancel", content.form == Form::YesNoCancel},
         {"hasMoreInfo", content.form == Form::YesNoMoreInfo},
         {"hasCheckBox", content.cbChecked != nullptr},
         {"checkBoxText", content.checkBoxText},
         {"isChecked", content.cbChecked && content.cbChecked->value},
         {"YesPressed", [this] { YesPressed(); }},
         {"NoPressed", [this] { NoPressed(); }},
         {"OkPressed", [this] { OkPressed(); }},
         {"CancelPressed", [this] { CancelPressed(); }},
         {"MoreInfoPressed", [this] { RunIfSet(content.moreInfoAction); }}});
    PlayOpenAnimation();
}

void DialogPopUpView::YesPressed() {
    // Read before the action, which may already look at the shared value.
    ReadCheckBox();
    Answer(content.yesAction);
}

void DialogPopUpView::NoPressed() {
    ReadCheckBox();
    Answer(content.noAction);
}

void DialogPopUpView::OkPressed() {
    ReadCheckBox();
    Close();
    RunIfSet(content.okAction);
}

void DialogPopUpView::CancelPressed() {
    // The check box is not read here, so cancelling leaves the shared value as it was.
    Answer(content.cancelAction);
}

void DialogPopUpView::BackPressed() {
    switch (content.form) {
        case Form::Ok:
            return OkPressed();
        case Form::YesNo:
            // Only a No that leaves everything as it was may be given by a stray key; a refusal that sells a
            // player or records a choice needs its button.
            if (!content.noAction) {
                // No action is set at this point, but NoPressed still records the check box and
                // closes the dialog.
                NoPressed();
            }
            return;
        case Form::YesNoCancel:
            return CancelPressed();
        case Form::YesNoMoreInfo:
            // A consent is recorded, so only a button may give or refuse it.
            return;
    }
}

bool DialogPopUpView::OutlivesScene() const {
    // Only a plain notice may stay when the scene changes. An action could depend on the scene
    // that opened the dialog, and a question would have lost its purpose.
    return content.form == Form::Ok && !content.okAction;
}

void DialogPopUpView::ReadCheckBox() {
    // Without a shared object there is no check box, and nothing is recorded.
    if (content.cbChecked) {
        content.cbChecked->value = Get<bool>("isChecked");
    }
}

// Starts closing first and then runs the action, so the action may open the next dialog. The
// action is a reference into the content, so the view must live until it returns.
void DialogPopUpView::Answer(const Action& action) {
    PlayCloseAnimation();
    RunIfSet(action);
}

namespace {

void Show(DialogPopUpView::Content content) {
    ZubView::Open<DialogPopUpView>(std::move(content));
}

}  // namespace

void ScreenController::ShowInfoPopUp(const std::string& description, Action okAction) {
    ShowDialogPopUp("", description, std::move(okAction));
}

void ScreenController::ShowInfoPopUp(const std::string& title, const std::string& description, Action okAction) {
    ShowDialogPopUp(title, description, std::move(okAction));
}

void ScreenController::ShowDialogPopUp(const std::string& title, const std::string& description, Action okAction) {
    // The form is left at its default, Ok. Title and description are translated here, so callers
    // pass text keys.
    Show({.title = Translate(title), .description = Translate(description), .okAction = okAction});
}

// A second action is what turns the notice into a question: with one action the overload above is
// chosen.
void ScreenController::ShowDialogPopUp(const std::string& title, const std::string& description, Action yesAction,
                                       Action noAction) {
    Show({.form = Form::YesNo,
          .title = Translate(title),
          .description = Translate(description),
          .yesAction = yesAction,
          .noAction = noAction});
}

// Takes finished texts, unlike ShowDialogPopUp: nothing is translated here, so a text key would
// appear as it is. The opener keeps its own pointer to the shared value if it wants to read the
// box after the answer.
void ScreenController::ShowDialogPopUpCheckBox(const std::string& title, const std::string& description,
                                               const std::string& checkBoxText, Action yesAction, Action noAction,
                                               std::shared_ptr<BooleanObj> isChecked) {
    Show({.form = Form::YesNo,
          .title = title,
          .description = description,
          .yesAction = yesAction,
          .noAction = noAction,
          .checkBoxText = checkBoxText,
          .cbChecked = isChecked});
}

// With a single action the dialog has just an OK button, and the back key counts as OK and records
// the box too.
void ScreenController::ShowDialogPopUpCheckBox(const std::string& title, const std::string& description,
                                               const std::string& checkBoxText, Action okAction,
                                               std::shared_ptr<BooleanObj> isChecked) {
    Show({.title = title,
          .description = description,
          .okAction = okAction,
          .checkBoxText = checkBoxText,
          .cbChecked = isChecked});
}

// The texts are shown as given. The back key counts as cancel, so it never runs the yes or no
// action.
void ScreenController::ShowThreeDialogPopUp(const std::string& title, const std::string& description, Action yesAction,
                                            Action noAction, Action cancelAction) {
    Show({.form = Form::YesNoCancel,
          .title = title,
          .description = description,
          .yesAction = yesAction,
          .noAction = noAction,
          .cancelAction = cancelAction});
}

void ScreenController::ShowThreeDialogPopUp(const std::string& description, Action yesAction, Action noAction,
                                            Action cancelAction) {
    ShowThreeDialogPopUp("", description, yesAction, noAction, cancelAction);
}

// The action for more info comes before the one for no. Both have the same type, so the compiler
// does not notice if they are swapped. The back key does nothing in this form.
void ScreenController::ShowThreeDialogPopUpWithMoreInfo(const std::string& title, const std::string& description,
                                                        Action yesAction, Action moreInfoAction, Action noAction) {
    Show({.form = Form::YesNoMoreInfo,
          .title = title,
          .description = description,
          .yesAction = yesAction,
          .noAction = noAction,
          .moreInfoAction = moreInfoAction});
}
