// Marks a coach who plays without an online account.
import QtQuick
import Zubafon

Icon {
    objectName: "noAccountIcon"
    name: "cloud_off"
    size: Theme.smallIconSize
    color: Theme.quiet
}
