// Places of the construction-list tab's controls, laid out for the maximised text input.
#include "input/construction_tab.h"

namespace {

struct place {
    // Held by reference, so the bounds go to the page's own control and not to a copy. The rows
    // themselves last no longer than the put call that reads them.
    platform::Control& control;
    // Left and top count from the corner of the container, so the numbers start again inside a
    // group: CapacityGroup stands at (320, 528), its first caption at (8, 24).
    int left, top, width, height;
};

// Sets the bounds row by row, in the order written. No row is worked out from another, so widening
// one control does not push its neighbours along: their rows have to be changed too.
void put(std::initializer_list<place> places) {
    for (const place& p : places) p.control.set_bounds(p.left, p.top, p.width, p.height);
}

constexpr int row = 21;     // height of an edit or combo box
// A caption's top is 4 more than that of the edit or combo box beside it, which keeps it within
// the box's height: 40 to 56 against 36 to 57.
constexpr int text_h = 16;  // height of a caption
// A list of this width at left 8 ends at 308, 12 short of the fields that start at 320.
constexpr int list_w = 300;
// From top 34, under the tabs, a list of this height ends at 554 and leaves 8 free above the
// button at 562.
constexpr int list_h = 520;

}  // namespace

// The positions in the helpers are constants and none is read back, so the helpers do not depend
// on the order of these calls. A group box gets its own bounds from the page's helper, while the
// two group helpers place what stands inside.
void spec_tab_page::lay_out() {
    // The two page controls fill their container, so they have no row in the tables below.
    PageControl4.set_align(platform::Align::client);
    PageControl5.set_align(platform::Align::client);
    lay_out_spec_page();
    lay_out_face_page();
    lay_out_between_post_group();
    lay_out_joist_group();
    lay_out_board_page();
    lay_out_capacity_pages();
}

// The storey values form a grid: rows 22 apart from 206 to 272, derived values at left 390 and
// adopted ones at 510, each 10 to the right of its heading. The two face lists end at 850, and
// CapacityGroup below them is 530 wide to end there too (320 + 530). A new storey row would run
// into the face captions at 300.
void spec_tab_page::lay_out_spec_page() {
    put({{TabControl2, 8, 8, 240, 24},
         {ListBox2, 8, 34, list_w, list_h},
         {Button17, 8, 562, list_w, 25},
         {SpecSymbolLabel, 320, 40, 56, text_h},
         {Edit80, 380, 36, 120, row},
         {SpecTextLabel, 320, 66, 56, text_h},
         {Edit81, 380, 62, 400, row},
         {InputMultiplierLabel, 320, 100, 100, text_h},
         {Edit105, 420, 96, 60, row},
         {InputMultiplierNote, 320, 122, 200, text_h},
         {OpeningLabel, 490, 100, 110, text_h},
         {ComboBox46, 600, 96, 60, row},
         {OpeningNote, 600, 122, 150, text_h},
         {Art46Label, 320, 152, 110, text_h},
         {Edit106, 432, 148, 60, row},
         {Art46Note, 500, 152, 300, text_h},
         {DerivedHeading, 380, 184, 110, text_h},
         {AdoptedHeading, 500, 184, 110, text_h},
         {StoreyCaption1, 320, 206, 50, text_h},
         {StoreyCaption2, 320, 228, 50, text_h},
         {StoreyCaption3, 320, 250, 50, text_h},
         {StoreyCaptionPH, 320, 272, 50, text_h},
         {Label338, 390, 206, 90, text_h},
         {Label339, 390, 228, 90, text_h},
         {Label340, 390, 250, 90, text_h},
         {Label368, 390, 272, 90, text_h},
         {Label341, 510, 206, 90, text_h},
         {Label342, 510, 228, 90, text_h},
         {Label343, 510, 250, 90, text_h},
         {Label380, 510, 272, 90, text_h},
         {Face1Label, 320, 300, 100, text_h},
         {ListBox3, 320, 318, 260, 200},
         {Face2Label, 590, 300, 100, text_h},
         {ListBox4, 590, 318, 260, 200},
         {BraceChoiceLabel, 860, 300, 100, text_h},
         {ListBox5, 860, 318, 200, 200},
         {StoreyUseHeading, 800, 36, 80, text_h},
         {CheckBox38, 800, 56, 60, 20},
         {CheckBox39, 800, 78, 60, 20},
         {CheckBox40, 800, 100, 60, 20},
         {CapacityGroup, 320, 528, 530, 84},
         {CapacityFace1Label, 8, 24, 48, text_h},
         {ComboBox50, 60, 20, 180, row},
         {CapacityFace2Label, 260, 24, 48, text_h},
         {ComboBox51, 310, 20, 180, row},
         {CapacityBraceLabel, 8, 54, 56, text_h},
         {ComboBox52, 60, 50, 180, row}});
    // A label that sizes itself takes its width from its text. With that turned off, the value
    // labels keep the width of 90 given above, whatever number they show.
    for (platform::Label* value : {&Label338, &Label339, &Label340, &Label368, &Label341, &Label342,
                                   &Label343, &Label380})
        value->set_auto_size(false);
}

// BetweenPostGroup and JoistGroup have the same rectangle, so code that shows one must hide the
// other. The gap between 396 and 530 in the top row is needed by RadioGroup23 in its floor place:
// from 404 it reaches 524, just short of Label287. The three board lists repeat every 240, being
// 230 wide with 10 between them.
void spec_tab_page::lay_out_face_page() {
    // RadioGroup23 stands at (276, 44) for walls and moves to (404, 22) for floors, where
    // RadioGroup17 takes the wall place.
    put({{TabControl1, 8, 8, 240, 24},
         {ListBox10, 8, 34, 260, list_h},
         {Button16, 8, 562, 260, 25},
         {RadioGroup23, 276, 44, 120, 70},
         {RadioGroup17, 276, 44, 120, 70},
         {Label287, 530, 48, 44, text_h},
         {Edit84, 580, 44, 120, row},
         {FaceTextLabel, 530, 74, 44, text_h},
         {Edit85, 580, 70, 360, row},
         {ThicknessLabel, 404, 118, 60, text_h},
         {Edit98, 468, 114, 60, row},
         {FaceBoardHeading, 276, 140, 100, text_h},
         {Board1Label, 276, 158, 60, text_h},
         {ListBox11, 276, 176, 230, 150},
         {Board2Label, 516, 158, 60, text_h},
         {ListBox12, 516, 176, 230, 150},
         {Board3Label, 756, 158, 60, text_h},
         {ListBox14, 756, 176, 230, 150},
         {NailLabel, 276, 338, 240, text_h},
         {ComboBox26, 520, 334, 330, row},
         {RadioGroup22, 860, 100, 300, 56},
         {BetweenPostGroup, 276, 364, 740, 236},
         {JoistGroup, 276, 364, 740, 236}});
    RadioGroup22.set_columns(2);
    // RadioGroup30 gets its columns here, but its bounds in lay_out_between_post_group, as it
    // stands inside ReceivingGroup.
    RadioGroup30.set_columns(2);
}

// Three boxes stand side by side in BetweenPostGroup, 8 apart: they end at 198, 462 and 732,
// within its width of 740. Inside the column and member boxes the combo boxes share the lefts 36,
// 110 and 180 and the tops 36 and 66, so a change to one grid needs the same change in the other
// to keep them level.
void spec_tab_page::lay_out_between_post_group() {
    put({{ReceivingGroup, 8, 18, 190, 150},
         {RadioGroup30, 8, 16, 174, 50},
         {ReceivingPitchLabel, 8, 72, 76, text_h},
         {ComboBox21, 90, 68, 80, row},
         {ReceivingWidthLabel, 8, 98, 76, text_h},
         {ComboBox22, 90, 94, 80, row},
         {ReceivingDepthLabel, 8, 124, 76, text_h},
         {ComboBox23, 90, 120, 80, row},
         {ColumnGroup, 206, 18, 256, 150},
         {ColumnSpeciesLabel, 36, 18, 64, text_h},
         {ColumnSizeLabel, 110, 18, 80, text_h},
         {LeftColumnLabel, 8, 40, 24, text_h},
         {ComboBox27, 36, 36, 64, row},
         {ComboBox11, 110, 36, 64, row},
         {ComboBox12, 180, 36, 64, row},
         {RightColumnLabel, 8, 70, 24, text_h},
         {ComboBox28, 36, 66, 64, row},
         {ComboBox14, 110, 66, 64, row},
         {ComboBox16, 180, 66, 64, row},
         {MemberGroup, 470, 18, 262, 150},
         {MemberSpeciesLabel, 36, 18, 64, text_h},
         {MemberWidthLabel, 110, 18, 60, text_h},
         {MemberDepthLabel, 180, 18, 60, text_h},
         {LowerMemberLabel, 8, 40, 24, text_h},
         {ComboBox29, 36, 36, 64, row},
         {ComboBox17, 110, 36, 64, row},
         {ComboBox18, 180, 36, 64, row},
         {UpperMemberLabel, 8, 70, 24, text_h},
         {ComboBox30, 36, 66, 64, row},
         {ComboBox19, 110, 66, 64, row},
         {ComboBox20, 180, 66, 64, row},
         {ComboBox24, 36, 100, 96, row},
         {ComboBox25, 140, 100, 96, row},
         {ContactSpareLabel, 8, 180, 150, text_h},
         {Edit102, 160, 176, 60, row},
         {ColumnClearanceLabel, 236, 180, 160, text_h},
         {Edit103, 400, 176, 60, row},
         {MemberClearanceLabel, 8, 206, 150, text_h},
         {Edit104, 160, 202, 60, row}});
}

// RoofPanel reaches 736 across and 228 down, just inside the 740 by 236 of JoistGroup, so there is
// no room to enlarge it without enlarging the group. The rows after it, from PitchLabel on, count
// from the panel's corner.
void spec_tab_page::lay_out_joist_group() {
    put({{JoistWidthLabel, 8, 24, 36, text_h},
         {ComboBox53, 46, 20, 60, row},
         {JoistDepthLabel, 116, 24, 36, text_h},
         {ComboBox54, 154, 20, 60, row},
         {JoistLengthLabel, 224, 24, 36, text_h},
         {ComboBox55, 262, 20, 70, row},
         {JoistSpeciesLabel, 344, 24, 60, text_h},
         {ComboBox56, 406, 20, 60, row},
         {RadioGroup26, 8, 48, 300, 96},
         {RadioGroup27, 316, 48, 140, 56},
         {RollingLabel, 316, 112, 70, text_h},
         {Edit118, 386, 108, 50, row},
         {RollingUnit, 440, 112, 24, text_h},
         {RadioGroup28, 8, 148, 200, 76},
         {RadioGroup29, 216, 148, 250, 76},
         {RoofPanel, 474, 48, 262, 180},
         {PitchLabel, 4, 6, 120, text_h},
         {Edit119, 130, 2, 60, row},
         {RafterLengthLabel, 4, 30, 120, text_h},
         {Edit120, 130, 26, 60, row},
         {EndRafterLabel, 4, 54, 120, text_h},
         {EndRafterPitchLabel, 4, 72, 120, text_h},
         {Edit121, 130, 68, 60, row},
         {RadioGroup31, 4, 90, 254, 44},
         {EndRafterNailLabel, 4, 138, 254, text_h},
         {ComboBox59, 4, 156, 254, row}});
    // Two columns halve the rows of buttons, which the height of 44 has to hold together with the
    // group's caption.
    RadioGroup31.set_columns(2);
    RadioGroup27.set_columns(2);
    RadioGroup29.set_columns(2);
}

// With no tabs above it, the list starts at 8 instead of 34 and is 546 high instead of list_h, so
// it still ends at 554, above a button at the same height as on the spec and face pages.
void spec_tab_page::lay_out_board_page() {
    put({{ListBox13, 8, 8, list_w, 546},
         {Button15, 8, 562, list_w, 25},
         {BoardSymbolLabel, 320, 12, 56, text_h},
         {Edit89, 380, 8, 120, row},
         {BoardTextLabel, 320, 38, 56, text_h},
         {Edit90, 380, 34, 400, row},
         {Label291, 320, 72, 116, text_h},
         {Edit91, 440, 68, 70, row},
         {BoardTimesLabel, 516, 72, 12, text_h},
         {Edit92, 530, 68, 70, row},
         {StudPitchLabel, 320, 98, 116, text_h},
         {Edit93, 440, 94, 70, row},
         {StudPitchNote, 520, 98, 320, text_h},
         {NailPitchLabel, 320, 124, 116, text_h},
         {Edit94, 440, 120, 70, row},
         {RadioGroup16, 320, 150, 260, 56},
         {RadioGroup25, 590, 150, 150, 56},
         {EdgeHeading, 320, 216, 136, text_h},
         {Edit99, 460, 212, 60, row},
         {MemberEdgeLabel, 530, 216, 66, text_h},
         {Edit100, 600, 212, 60, row},
         {BoardEdgeLabel, 670, 216, 76, text_h},
         {Edit107, 750, 212, 60, row},
         {VisibleWidthLabel, 320, 242, 100, text_h},
         {Edit101, 440, 238, 60, row},
         {Button10, 320, 250, 420, 25},
         {Label294, 320, 290, 36, text_h},
         {Edit95, 360, 286, 80, row},
         {Label296, 460, 290, 36, text_h},
         {Edit96, 500, 286, 80, row},
         {CxyLabel, 600, 290, 36, text_h},
         {Edit97, 640, 286, 80, row}});
    // Four columns over a width of 260 leave about 65 for each button and its text.
    RadioGroup16.set_columns(4);
    RadioGroup25.set_columns(2);
}

// The first six rows and the last six hold the same numbers, once for the board controls and once
// for the brace controls. Move a control in one half and its partner in the other must follow, or
// the two pages no longer match.
void spec_tab_page::lay_out_capacity_pages() {
    put({{ListBox16, 8, 8, list_w, list_h},
         {Label375, 320, 12, 56, text_h},
         {Edit117, 380, 8, 400, row},
         {BoardCorrectionLabel, 320, 44, 236, text_h},
         {ComboBox48, 560, 40, 80, row},
         {Button14, 320, 76, 320, 25},
         {ListBox17, 8, 8, list_w, list_h},
         {Label372, 320, 12, 56, text_h},
         {Edit116, 380, 8, 400, row},
         {BraceCorrectionLabel, 320, 44, 236, text_h},
         {ComboBox49, 560, 40, 80, row},
         {Button13, 320, 76, 320, 25}});
}
