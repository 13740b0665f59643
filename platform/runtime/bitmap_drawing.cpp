// The renderer's service to bitmaps, which lie in the folder beneath it.

#include "platform/display/bitmap.h"
#include "platform/render/renderer.h"

namespace platform {

void drawIntoSheet(const std::shared_ptr<Sheet>& sheet, const Node& node, const Matrix& matrix) {
    Renderer::inst().drawInto(sheet, node, matrix);
}

void readSheetBack(Sheet& sheet) { Renderer::inst().readBack(sheet); }

}  // namespace platform
