// The DXF export of the print job: after the save dialog, every ticked drawing of the page
// "DXF出力" is written as DXF files named from the chosen base, one per drawing and storey,
// grid line, direction or loading case, each fitted to a 14000 x 10000 drawing space, drawn
// by the drawer of the screen and the report, titled, annotated and closed.
#pragma once

#include <string>
#include <vector>

class Tinsatu;

// The files of one export by their CP932 paths: those written, in the order written,
// those that could not be written, and those left out because their drawing held nothing.
struct dxf_export_files {
    std::vector<std::string> written;
    std::vector<std::string> unwritten;
    std::vector<std::string> empty;
};

// The whole export from the save dialog to the closing box. Cancelling the dialog writes
// nothing and shows nothing. A file that cannot be written gets no drawing and the others
// are written as usual; the closing box then counts such files and names the first. A
// drawing with nothing in it writes no file; the closing box names those left out.
dxf_export_files run_dxf_export(Tinsatu& form);

// How far the drawing is moved down the sheet (mm): the largest of 8000, the last grid
// coordinates in X and Y and the building's maximum height, plus 2000.
double dxf_sheet_extent();
