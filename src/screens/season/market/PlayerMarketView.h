#pragma once

#include "model/market/PlayerTransferEvent.h"
#include "model/object/ZubLimitedList.h"
#include "ui/ZubView.h"

/// The latest transfers of the career, newest first: who moved, from which club to which, and for how much.
class PlayerMarketView : public ZubView {
public:
    void Initialize(const ZubLimitedList<PlayerTransferEvent>& transfers);
    void ResetView() override;

private:
    static Row TransferRow(const PlayerTransferEvent& transfer);

    const ZubLimitedList<PlayerTransferEvent>* list = nullptr;  ///< The career's, which outlives the screen.
};
