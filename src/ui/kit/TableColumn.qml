// A column of a Table. It shows the row's `field` as text, or else its child, which reads the fields as `row`.
import QtQuick

QtObject {
    default property Component cell: null
    property string heading
    // An icon in place of a heading too long for its column; the heading becomes its tooltip.
    property string headingIcon
    property string field
    // The field that holds the text's colour; without one the label style's colour is used.
    property string colorField
    property string labelStyle: "Body"
    // 0 shares what the other columns leave.
    property real width: 0
    property int alignment: Text.AlignLeft
    property bool visible: true
}
