#include "output/sjis_text.h"

int is_sjis_lead_byte(int byte) {
    unsigned int b = static_cast<unsigned char>(byte);
    return ((b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC)) ? 1 : 0;
}

int cut_sjis_text(char* buf, int n) {
    if (n < 0) return 0;
    int covered = 0;
    // Walk by characters; a lead byte at the very end of the text counts as one byte.
    while (covered < n && buf[covered] != '\0') {
        bool double_byte = is_sjis_lead_byte(buf[covered]) && buf[covered + 1] != '\0';
        covered += double_byte ? 2 : 1;
    }
    if (covered > n)
        buf[n - 1] = '\0';  // a double-byte character straddles the limit
    else if (covered == n)
        buf[n] = '\0';
    return 0;
}
