// A QR code's modules for a text, through libqrencode.
#pragma once

#include <string>
#include <vector>

namespace aeon::poster {

struct QrCode {
    int size = 0;            // modules on a side, without the quiet zone
    std::vector<bool> dark;  // row by row
    bool isDark(int x, int y) const {
        return dark[static_cast<std::size_t>(y) * static_cast<std::size_t>(size) +
                    static_cast<std::size_t>(x)];
    }
};

// Byte mode, error correction level M (a card handled in class survives a crease). Empty (size
// 0) for a text too long for any QR code.
QrCode qrCode(const std::string& text);

}  // namespace aeon::poster
