#include "platform/sjis_text.h"

#include "platform/text.h"

int is_sjis_lead_byte(int byte) {
    return platform::is_cp932_lead_byte(static_cast<unsigned char>(byte)) ? 1 : 0;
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
