#pragma once

#include "platform/clips/Clip.h"

namespace gorvane {

class BuildBase;

/// What a building's next upgrade costs and how long it takes, in cells from left to right.
class CostCells : public Clip {
public:
    CostCells() : Clip("CostCells") {}

    /// A cost that the player cannot meet takes the second colour.
    void setData(const BuildBase& model, Color color, Color lacking_color);
    /// Puts the middle of the cells in use at that x.
    void centerOn(double middle);

private:
    void addCell(int icon, const std::string& label, Color color);

    int used_ = 0;
};

}  // namespace gorvane
