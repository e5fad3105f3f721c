import QtQuick
import QtQuick.Layouts
import Zubafon

PopUp {
    component Wheel: ColumnLayout {
        id: wheel

        property int count
        property int current
        property int step
        property string stepText
        property string suffix
        signal turned(int index)

        Layout.preferredWidth: 1
        spacing: Theme.smallGap
        onCurrentChanged: list.currentIndex = current

        ZubButton { objectName: "increase" + wheel.step; implicitHeight: Theme.rowHeight; text: "+" + wheel.stepText; onClicked: view.Step(wheel.step) }
        ListView {
            id: list
            objectName: "wheel" + wheel.step
            Layout.fillWidth: true
            implicitHeight: 3 * Theme.rowHeight
            clip: true
            // The higher values lie towards the button that raises the salary.
            verticalLayoutDirection: ListView.BottomToTop
            model: wheel.count
            currentIndex: wheel.current
            highlightRangeMode: ListView.StrictlyEnforceRange
            preferredHighlightBegin: Theme.rowHeight
            preferredHighlightEnd: 2 * Theme.rowHeight
            highlightMoveDuration: 0
            onCurrentIndexChanged: if (moving) wheel.turned(currentIndex)
            delegate: ZubLabel {
                width: list.width
                height: Theme.rowHeight
                labelStyle: ListView.isCurrentItem ? "Title" : "Quiet"
                text: index + wheel.suffix
                horizontalAlignment: Text.AlignHCenter
            }
        }
        ZubButton { objectName: "decrease" + wheel.step; implicitHeight: Theme.rowHeight; text: "−" + wheel.stepText; onClicked: view.Step(-wheel.step) }
    }

    title: view.title
    message: view.current
    defaultButton: proposeButton

    ButtonRow {
        Wheel { count: view.mostThousands + 1; current: view.thousands; step: 1000; stepText: view.thousandStep; onTurned: index => view.Turn(index, view.hundreds) }
        Wheel { count: 10; current: view.hundreds; step: 100; stepText: view.hundredStep; suffix: "00"; onTurned: index => view.Turn(view.thousands, index) }
    }

    buttons: [
        ZubButton { objectName: "cancelButton"; text: tr("GEN_CANCEL"); onClicked: view.BackPressed() },
        ZubButton { id: proposeButton; objectName: "proposeButton"; primary: true; text: tr("TEAM_PROPOSE_SALARY", view.proposal); onClicked: view.Propose() }
    ]
}
