// A Table's column of figures, aligned right.
import QtQuick
import Zubafon

TableColumn {
    width: Theme.numberWidth
    alignment: Text.AlignRight
}
