/*
 * Sets the sample's starting values and appends each string that Note receives to notes, in order.
 */
#include "ui/LayoutSample.h"

void LayoutSample::Initialize() {
    Set({{"hideFirstMiddle", false}, {"referenceHeight", 800}, {"Note", [this](const std::string& note) {
                                                                    notes.push_back(note);
                                                                }}});
}
