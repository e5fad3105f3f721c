#pragma once

#include "ui/ZubView.h"

class Bank;

/// A club's bank statement as it stands when it opens: its balance and its latest moves, newest first.
class BankView : public ZubView {
public:
    void Initialize(const Bank& teamBank);
};
