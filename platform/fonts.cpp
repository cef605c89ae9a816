/*
 * Finds a face by exact match on either name; "IPAPGothic" stands in two rows and gives the
 * earlier.
 */
#include "platform/fonts.h"

namespace platform {
namespace {

// The first row doubles as the fallback for unknown names.
const FontFace font_faces[] = {
    {"ＭＳ ゴシック", "IPAGothic", true},
    {"ＭＳ 明朝", "IPAMincho", true},
    {"ＭＳ Ｐゴシック", "IPAPGothic", false},
    {"MS UI Gothic", "IPAPGothic", false},
};

}  // namespace

const FontFace& find_font_face(const std::string& system_name) {
    for (const FontFace& face : font_faces) {
        if (system_name == face.system_name || system_name == face.family) return face;
    }
    return font_faces[0];
}

}  // namespace platform
