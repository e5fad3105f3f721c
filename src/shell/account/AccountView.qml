import QtQuick
import QtQuick.Layouts
import Zubafon

Page {
    id: page

    readonly property bool hasPanel: view.logsIn || view.signsUp || view.updatesPassword
    readonly property bool createsAccount: view.signsUp && view.createAccount
    readonly property Item firstField: view.logsIn ? email : view.signsUp ? name : view.updatesPassword ? code : null

    function focusFirstField() {
        firstField?.takeKeyboard()
    }

    title: view.logsIn ? tr("ACCOUNT_VIEW_LOGIN") : view.updatesPassword ? tr("ACCOUNT_VIEW_RECOVER")
         : view.signsUp ? tr("ACCOUNT_VIEW_SIGN_UP") : tr("ACCOUNT_ONLINE")
    narrow: true
    defaultButton: yesButton
    onFirstFieldChanged: Qt.callLater(focusFirstField)
    Component.onCompleted: focusFirstField()

    ButtonRow {
        visible: view.hasTabs && !view.updatesPassword

        ZubButton {
            objectName: "registerToggle"
            implicitHeight: Theme.tabHeight
            buttonStyle: view.signsUp ? "Selected" : "Fill"
            text: tr("ACCOUNT_VIEW_SIGN_UP")
            onClicked: view.BotToggles(false)
        }
        ZubButton {
            objectName: "loginToggle"
            implicitHeight: Theme.tabHeight
            buttonStyle: view.logsIn ? "Selected" : "Fill"
            text: tr("ACCOUNT_VIEW_LOGIN")
            onClicked: view.BotToggles(true)
        }
    }
    ScrollArea {
        Card {
            visible: view.signsUp
            spacing: Theme.gap

            Icon {
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: Theme.margin
                visible: !view.hasServer
                name: "sports"
                size: Theme.pictureSize
                color: Theme.human
            }
            ZubLabel {
                visible: !view.mustCreateAccount && !page.createsAccount
                labelStyle: "Heading"
                wrap: true
                horizontalAlignment: view.hasServer ? Text.AlignLeft : Text.AlignHCenter
                bottomPadding: view.hasServer ? 0 : Theme.margin
                text: tr("ACCOUNT_NAME_IS_ENOUGH")
            }
            AccountField {
                id: name
                name: "coachName"
                caption: tr("ACCOUNT_COACH_NAME")
                placeholderText: tr("ACCOUNT_COACH_NAME_HINT")
                iconName: "person"
                maximumLength: view.limits.name
            }
        }
        Card {
            visible: view.hasServer && page.hasPanel
            spacing: Theme.gap

            Toggle {
                objectName: "createAccountToggle"
                visible: view.signsUp && !view.mustCreateAccount
                text: tr("ACCOUNT_CREATE")
                checked: view.createAccount
                onChosen: on => view.createAccount = on
            }
            ZubLabel {
                visible: !page.createsAccount
                labelStyle: "Quiet"
                wrap: true
                text: view.updatesPassword ? tr("ACCOUNT_CODE_SENT_TO", view.emailRecover)
                    : view.logsIn ? tr("ACCOUNT_LOGIN_NOTE") : tr("ACCOUNT_CREATE_NOTE")
            }
            AccountField {
                id: email
                visible: view.logsIn || page.createsAccount
                name: "email"
                caption: tr("ACCOUNT_EMAIL")
                iconName: "mail"
                maximumLength: view.limits.email
            }
            AccountField {
                id: code
                visible: view.updatesPassword
                name: "code"
                caption: tr("ACCOUNT_CODE")
                iconName: "pin"
                maximumLength: view.limits.code
            }
            GridLayout {
                Layout.fillHeight: false
                visible: !view.signsUp || view.createAccount
                columns: Ui.landscape ? 2 : 1
                rowSpacing: Theme.gap
                columnSpacing: Theme.gap

                AccountField {
                    name: "password"
                    caption: view.updatesPassword ? tr("ACCOUNT_NEW_PASSWORD") : tr("ACCOUNT_PASSWORD")
                    iconName: "lock"
                    password: true
                    maximumLength: view.limits.password
                }
                AccountField {
                    visible: !view.logsIn
                    name: "repeatPassword"
                    caption: tr("ACCOUNT_REPEAT_PASSWORD")
                    iconName: "lock"
                    password: true
                    maximumLength: view.limits.password
                }
            }
            RowLayout {
                Layout.fillHeight: false
                visible: page.createsAccount

                CheckBox {
                    objectName: "acceptTerms"
                    text: tr("ACCOUNT_ACCEPT_TERMS")
                    checked: view.acceptTerms
                    onChosen: on => view.acceptTerms = on
                }
                IconButton {
                    objectName: "termsButton"
                    size: Theme.fieldHeight
                    iconName: "open_in_new"
                    tooltip: tr("ACCOUNT_READ_TERMS")
                    onClicked: view.TermsAndConditionsPressed()
                }
            }
            ZubButton {
                objectName: "recoverButton"
                visible: view.logsIn
                implicitHeight: Theme.fieldHeight
                buttonStyle: "Flat"
                text: tr("ACCOUNT_FORGOT_PASSWORD")
                onClicked: view.RecoverPasswordPressed()
            }
        }
        CheckBox {
            objectName: "saveCredentials"
            visible: page.hasPanel
            horizontalPadding: Theme.margin
            text: tr("ACCOUNT_REMEMBER")
            checked: view.saveCredentials
            onChosen: on => view.saveCredentials = on
        }
    }
    footer: [
        BackButton {},
        ZubButton {
            objectName: "skipButton"
            visible: view.canSkip && (view.logsIn || view.signsUp)
            iconName: "skip_next"
            text: tr("ACCOUNT_SKIP")
            onClicked: view.IgnoreAccountCreation()
        },
        ZubButton {
            id: yesButton
            objectName: "yesButton"
            visible: page.hasPanel
            primary: true
            text: view.logsIn ? tr("ACCOUNT_VIEW_LOGIN") : view.updatesPassword ? tr("ACCOUNT_SAVE_PASSWORD")
                : view.createAccount ? tr("ACCOUNT_SIGN_UP_BUTTON") : tr("ACCOUNT_CONTINUE")
            onClicked: view.YesButton()
        }
    ]
}
