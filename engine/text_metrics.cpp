/*
 * Counts characters and lines in one pass, then scales both by the font size.
 */
#include "engine/text_metrics.h"

#include <algorithm>

namespace vx {

TextBox estimateTextBox(const std::string& text, float fontSize) {
    int widest = 0, lines = 1, line = 0;
    for (unsigned char c : text) {
        if (c == '\n') {
            ++lines;
            line = 0;
        } else if ((c & 0xC0) != 0x80) {  // count code points, not bytes
            widest = std::max(widest, ++line);
        }
    }
    // Empty text is still one line high; "ab\ncde" at size 10 gives 12 by 19.
    return {widest * fontSize * kCharWidthPerSize, fontSize + float(lines - 1) * lineAdvance(fontSize)};
}

}  // namespace vx
