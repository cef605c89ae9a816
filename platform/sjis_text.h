// Shift-JIS character boundaries: every text of the system is cut by bytes, and a cut must
// never leave half of a double-byte character behind.
#pragma once

// 1 when the byte starts a double-byte character (0x81-0x9F or 0xE0-0xFC), else 0.
int is_sjis_lead_byte(int byte);

// Shortens the text in `buf` in place to at most n bytes without splitting a double-byte
// character; a text already shorter than n bytes is left as it is. Returns 0.
int cut_sjis_text(char* buf, int n);
