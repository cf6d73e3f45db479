/*
 * Finds the cell under a point by dividing its offset by the pitches, then rejects points in the
 * gaps and cells past the grid's edge.
 */
#include "colour/grid_geometry.h"

std::optional<QPoint> GridCellAt(const GridGeometry& g, int x, int y) {
  if (x < g.left || y < g.top) return std::nullopt;
  const int dx = x - g.left, dy = y - g.top;
  const int column = dx / g.columnPitch, row = dy / g.rowPitch;
  if (dx - g.columnPitch * column > g.cellWidth) return std::nullopt;
  if (dy - g.rowPitch * row > g.cellHeight) return std::nullopt;
  if (column >= g.columns || row >= g.rows) return std::nullopt;
  return QPoint(column, row);
}
