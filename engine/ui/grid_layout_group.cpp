/*
 * Lays children out row by row in cells of one fixed size. The constraint decides the column
 * count, and the row count follows from it and the number of children. The same two counts feed
 * the size the group reports and the placement of its children.
 */
#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_math.h"

namespace engine {

namespace {

// Rounds up, so 7 children in columns of 3 give (7 + 2) / 3 = 3 rows. `per` must be positive.
int CeilDivide(int count, int per) {
    return (count + per - 1) / per;
}

}  // namespace

int GridLayoutGroup::CellsFitting(int axis) const {
    const float step = AxisOf(cellSize, axis) + AxisOf(spacing, axis);
    // Cells that do not advance would make the division below meaningless, so all children count
    // as fitting.
    if (step <= 0) {
        return std::max(1, Count());
    }
    // n cells have only n − 1 gaps, so one extra gap is added before dividing by cell plus gap:
    // 320 units with cells of 100 and gaps of 10 give 330 / 110 = 3. The small extra keeps
    // rounding errors from losing a cell that just fits.
    const float room = AxisOf(OwnSize(), axis) - PaddingAlong(axis) + AxisOf(spacing, axis) + 0.001f;
    return std::max(1, static_cast<int>(std::floor(room / step)));
}

int GridLayoutGroup::Columns() const {
    switch (constraint) {
        case Constraint::FixedColumnCount:
            return ConstraintCount();
        case Constraint::FixedRowCount:
            return std::max(1, CeilDivide(Count(), ConstraintCount()));
        case Constraint::Flexible:
            break;
    }
    return std::clamp(CellsFitting(0), 1, std::max(1, Count()));
}

int GridLayoutGroup::Rows(int columns) const {
    return CeilDivide(Count(), columns);
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int minColumns = 1;
    int preferredColumns = 1;
    if (constraint == Constraint::Flexible) {
        // Prefers a roughly square grid: 10 children ask for 4 columns. The minimum stays at one
        // column, since a flexible grid can wrap down to that.
        preferredColumns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(Count())))));
    } else {
        minColumns = preferredColumns = Columns();
    }
    const auto width = [this](int columns) {
        return PaddingAlong(0) + (cellSize.x + spacing.x) * static_cast<float>(columns) - spacing.x;
    };
    SetLayoutInputForAxis(width(minColumns), width(preferredColumns), -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    // A flexible grid derives its columns from its current width, so the width must be settled
    // before this runs.
    const int rows = Rows(Columns());
    const float height = PaddingAlong(1) + (cellSize.y + spacing.y) * static_cast<float>(rows) - spacing.y;
    SetLayoutInputForAxis(height, height, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    if (Count() == 0) {
        return;
    }
    const int columns = Columns();
    const int rows = Rows(columns);
    const int cells = axis == 0 ? columns : rows;
    const float cell = AxisOf(cellSize, axis);
    const float gap = AxisOf(spacing, axis);
    const float start =
        StartOffset(axis, cell * static_cast<float>(cells) + gap * static_cast<float>(cells - 1));
    for (int index = 0; index < Count(); ++index) {
        // With 3 columns, child 5 lands in column 5 % 3 = 2 and row 5 / 3 = 1, both counted from
        // 0.
        const int slot = axis == 0 ? index % columns : index / columns;
        SetChildAlongAxis(*RectChildren()[index], axis, start + (cell + gap) * static_cast<float>(slot),
                          cell);
    }
}

void GridLayoutGroup::HashGroupSettings(LayoutHash& hash) const {
    for (const float value : {cellSize.x, cellSize.y, spacing.x, spacing.y}) {
        hash.Add(value);
    }
    hash.Add(static_cast<int>(constraint));
    hash.Add(constraintCount);
}

}  // namespace engine
