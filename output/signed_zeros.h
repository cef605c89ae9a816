// The one rule for the numbers of printed and shown text: a value that rounds to zero
// carries no sign.
#pragma once

#include <string>

// "-0.00" becomes " 0.00", the blank keeping the columns of a fixed-pitch page. A minus
// stands for such a number when no digit goes before it and only zeros and the point
// follow it up to the next character that is neither.
std::string without_signed_zeros(std::string text);
