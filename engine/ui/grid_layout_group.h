#pragma once

#include "engine/core/vec2.h"
#include "engine/ui/layout_group.h"

namespace engine {

// Children in cells of `cellSize` (canvas units; every child is sized to a cell), `spacing` apart, filled
// row by row from the top left. The column count is `constraintCount` (FixedColumnCount), follows from a
// fixed row count (FixedRowCount), or is as many as fit the group's width (Flexible). The block of used
// cells is placed by the child alignment.
class GridLayoutGroup final : public LayoutGroup {
  public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100, 100};
    Vec2 spacing;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;  // at least 1

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

  protected:
    void HashGroupSettings(LayoutHash& hash) const override;

  private:
    int Count() const { return static_cast<int>(RectChildren().size()); }
    int ConstraintCount() const { return constraintCount < 1 ? 1 : constraintCount; }
    // How many cells fit along an axis of the group's rectangle (at least 1).
    int CellsFitting(int axis) const;
    // The columns and rows in use.
    int Columns() const;
    int Rows(int columns) const;
    void SetCellsAlongAxis(int axis);
};

}  // namespace engine
