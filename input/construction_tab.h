// The tab "壁床仕様" of the text input: the wall and floor construction lists, their faces,
// the boards and the member tables of the ultimate horizontal capacity. Each page lists the
// numbered entries of one list and shows the selected entry's fields beside it; leaving a
// field stores the entry and re-derives every wall and floor multiplier, so the derived
// multipliers shown always match what is entered.
#pragma once

#include "input/construction_tab_bindings.h"
#include "platform/buttons.h"
#include "platform/edits.h"
#include "platform/lists.h"
#include "platform/pages.h"
#include "platform/static_controls.h"

#include <vector>

// Per page, the index of the entry whose fields the controls show, -1 while none is:
// [0] wall or floor list, [1] face list, [2] board list, [3] wall-board capacity table,
// [4] brace capacity table. Lives as long as the program; never saved.
extern int spec_tab_selection[5];

// The section values Ixy, Zxy and Cxy of board entry `index` (0-based), computed from its
// nail arrangement, sides, pitches and edge distances and stored into the entry.
void store_board_section_values(int index);

// Lets the wall-board and brace master forms read the capacity tables of the open text
// input (capacity_table_link.h). The program start calls it.
void register_capacity_table_link();

class TTinp;

// The page owns its controls as members. Data moves between them and the list entries through the
// binding tables at the end of the class: one each for constructions, faces and boards, and two
// for the capacity page. The handlers decide when it moves, and spec_tab_selection says to which
// entry.
class spec_tab_page {
public:
    // Builds the page on the text input's tab "壁床仕様" and fills the form's steps of the
    // page: the show, and the first and second rounds of the store.
    explicit spec_tab_page(TTinp& form);

    // Belongs to the form, so the form must outlive the page. It is declared first because the
    // controls take its address as their parent.
    platform::TabSheet& sheet;
    // Members are built in the order of declaration and destroyed in reverse, so a container has
    // to stand above the controls it holds. Moved below them, it would be handed out as a parent
    // before it exists.
    platform::PageControl PageControl4{&sheet, "PageControl4"};
    platform::TabSheet SpecListSheet{&PageControl4, "SpecListSheet", "壁・床仕様リスト"};
    platform::TabSheet FaceListSheet{&PageControl4, "FaceListSheet", "壁・床面リスト"};
    platform::TabSheet BoardListSheet{&PageControl4, "BoardListSheet", "面材リスト"};
    // Holds a second page control instead of fields, one sub-page for each capacity table.
    platform::TabSheet CapacitySheet{&PageControl4, "CapacitySheet", "保有水平耐力用部材仕様"};

    // 壁・床仕様リスト
    platform::TabControl TabControl2{&SpecListSheet, "TabControl2"};
    // Lists the entries of the kind selected on TabControl2. A click switches to another entry;
    // leaving the list stores the current one.
    platform::ListBox ListBox2{&SpecListSheet, "ListBox2"};
    platform::Label SpecSymbolLabel{&SpecListSheet, "SpecSymbolLabel", "符号"};
    // Holds text 1 of the entry, while the description in Edit81 is text 0. Faces and boards keep
    // their two texts in the same order.
    platform::Edit Edit80{&SpecListSheet, "Edit80"};
    platform::Label SpecTextLabel{&SpecListSheet, "SpecTextLabel", "仕様等"};
    platform::Edit Edit81{&SpecListSheet, "Edit81"};
    platform::Label InputMultiplierLabel{&SpecListSheet, "InputMultiplierLabel", "（ 入力壁倍率"};
    // The multiplier for the part of the wall that is not calculated in detail. By the captions
    // around it, it stands inside the brackets that the opening factor multiplies.
    platform::Edit Edit105{&SpecListSheet, "Edit105"};
    platform::Label InputMultiplierNote{&SpecListSheet, "InputMultiplierNote", "※詳細計算しない分の壁倍率"};
    platform::Label OpeningLabel{&SpecListSheet, "OpeningLabel", "）x 開口低減 ＝"};
    // Bound for walls alone. A factor of 1 leaves the multiplier as it is and 0.5 halves it.
    platform::ComboBox ComboBox46{&SpecListSheet, "ComboBox46"};
    platform::Label OpeningNote{&SpecListSheet, "OpeningNote", "(低減のない場合が１)"};
    platform::Label Art46Label{&SpecListSheet, "Art46Label", "令46条用壁倍率"};
    // Kept apart from Edit105 because, as its note says, it is used as entered and the opening
    // factor is not applied to it.
    platform::Edit Edit106{&SpecListSheet, "Edit106"};
    platform::Label Art46Note{&SpecListSheet, "Art46Note", "※令46条用は開口低減せずにそのまま使用"};
    platform::Label DerivedHeading{&SpecListSheet, "DerivedHeading", "壁面換算壁倍率"};
    platform::Label AdoptedHeading{&SpecListSheet, "AdoptedHeading", "採用壁倍率"};
    platform::Label StoreyCaption1{&SpecListSheet, "StoreyCaption1", "１階"};
    platform::Label StoreyCaption2{&SpecListSheet, "StoreyCaption2", "２階"};
    platform::Label StoreyCaption3{&SpecListSheet, "StoreyCaption3", "３階"};
    platform::Label StoreyCaptionPH{&SpecListSheet, "StoreyCaptionPH", "PH階"};
    // Labels 338, 339, 340 and 368 show the multiplier converted from the faces, for storeys 1, 2,
    // 3 and PH. The last three are bound for walls alone.
    platform::Label Label338{&SpecListSheet, "Label338"};
    platform::Label Label339{&SpecListSheet, "Label339"};
    // Also answers a click, by storing the entry without deriving the multipliers again.
    platform::Label Label340{&SpecListSheet, "Label340"};
    platform::Label Label368{&SpecListSheet, "Label368"};
    // The adopted multipliers are laid out like the derived ones: 341 to 343 for storeys 1 to 3
    // and 380 for PH.
    platform::Label Label341{&SpecListSheet, "Label341"};
    platform::Label Label342{&SpecListSheet, "Label342"};
    platform::Label Label343{&SpecListSheet, "Label343"};
    platform::Label Label380{&SpecListSheet, "Label380"};
    platform::Label Face1Label{&SpecListSheet, "Face1Label", "壁面１"};
    // Chooses the first face of the construction; ListBox4 chooses the second. Unlike ListBox4 it
    // also has a click handler.
    platform::ListBox ListBox3{&SpecListSheet, "ListBox3"};
    platform::Label Face2Label{&SpecListSheet, "Face2Label", "壁面２"};
    platform::ListBox ListBox4{&SpecListSheet, "ListBox4"};
    platform::Label BraceChoiceLabel{&SpecListSheet, "BraceChoiceLabel", "筋かい等"};
    // Starts hidden together with its label, but its row stays in the binding table.
    platform::ListBox ListBox5{&SpecListSheet, "ListBox5"};
    platform::Label StoreyUseHeading{&SpecListSheet, "StoreyUseHeading", "使用する階"};
    // A check means that the storey is used, while the element behind it marks the storey as
    // unused, so the binding turns the value round.
    platform::CheckBox CheckBox38{&SpecListSheet, "CheckBox38", "１階"};
    platform::CheckBox CheckBox39{&SpecListSheet, "CheckBox39", "２階"};
    platform::CheckBox CheckBox40{&SpecListSheet, "CheckBox40", "３階"};
    platform::GroupBox CapacityGroup{&SpecListSheet, "CapacityGroup", "保有水平耐力計算用仕様"};
    platform::Label CapacityFace1Label{&CapacityGroup, "CapacityFace1Label", "壁面１"};
    // Names the wall-board capacity entry of face 1, ComboBox51 that of face 2, and ComboBox52 the
    // brace entry. They are chosen separately from the faces above and serve the ultimate
    // horizontal capacity.
    platform::ComboBox ComboBox50{&CapacityGroup, "ComboBox50", platform::ComboStyle::drop_down_list};
    platform::Label CapacityFace2Label{&CapacityGroup, "CapacityFace2Label", "壁面２"};
    platform::ComboBox ComboBox51{&CapacityGroup, "ComboBox51", platform::ComboStyle::drop_down_list};
    platform::Label CapacityBraceLabel{&CapacityGroup, "CapacityBraceLabel", "筋交い等"};
    platform::ComboBox ComboBox52{&CapacityGroup, "ComboBox52", platform::ComboStyle::drop_down_list};
    platform::Button Button17{&SpecListSheet, "Button17", "現在の内容を新規作成時の標準値に設定"};

    // 壁・床面リスト
    platform::TabControl TabControl1{&FaceListSheet, "TabControl1"};
    // Lists the faces of the kind selected on TabControl1, which can differ from the kind on the
    // first page.
    platform::ListBox ListBox10{&FaceListSheet, "ListBox10"};
    // More than a caption: a click on it stores the face.
    platform::Label Label287{&FaceListSheet, "Label287", "符号"};
    platform::Edit Edit84{&FaceListSheet, "Edit84"};
    platform::Label FaceTextLabel{&FaceListSheet, "FaceTextLabel", "仕様等"};
    platform::Edit Edit85{&FaceListSheet, "Edit85"};
    // The choice also drives what is visible on the page, since the group 真壁用データ is meant for 真壁.
    platform::RadioGroup RadioGroup23{&FaceListSheet, "RadioGroup23", "壁種"};
    // Bound for floors alone, 0 for 床 and 1 for 屋根. It starts hidden because the page opens on the
    // wall tab.
    platform::RadioGroup RadioGroup17{&FaceListSheet, "RadioGroup17", "床種"};
    platform::Label ThicknessLabel{&FaceListSheet, "ThicknessLabel", "厚さ(mm)"};
    platform::Edit Edit98{&FaceListSheet, "Edit98"};
    platform::Label FaceBoardHeading{&FaceListSheet, "FaceBoardHeading", "面材リスト"};
    platform::Label Board1Label{&FaceListSheet, "Board1Label", "面材１"};
    // The three board lists fill consecutive elements, so ListBox14 goes to wall_face_board_1 + 2.
    platform::ListBox ListBox11{&FaceListSheet, "ListBox11"};
    platform::Label Board2Label{&FaceListSheet, "Board2Label", "面材２"};
    platform::ListBox ListBox12{&FaceListSheet, "ListBox12"};
    platform::Label Board3Label{&FaceListSheet, "Board3Label", "面材３"};
    platform::ListBox ListBox14{&FaceListSheet, "ListBox14"};
    platform::Label NailLabel{&FaceListSheet, "NailLabel", "面材釘１本あたりの１面せん断の数値"};
    // Restricted to the listed nails, because the entry keeps the position in the list and a typed
    // text would have none.
    platform::ComboBox ComboBox26{&FaceListSheet, "ComboBox26", platform::ComboStyle::drop_down_list};
    // Starts hidden, though its choice is still bound, with 1 for the first item.
    platform::RadioGroup RadioGroup22{&FaceListSheet, "RadioGroup22",
                                      "構造用合板のせん断弾性係数　ＧB(kN/cm2)"};
    platform::Button Button16{&FaceListSheet, "Button16", "現在の内容を新規作成時の標準値に設定"};

    // 真壁用データ
    platform::GroupBox BetweenPostGroup{&FaceListSheet, "BetweenPostGroup", "真壁用データ"};
    // The fields in this group, and in the column and member groups beside it, are bound for wall
    // faces alone.
    platform::GroupBox ReceivingGroup{&BetweenPostGroup, "ReceivingGroup", "受材"};
    platform::RadioGroup RadioGroup30{&ReceivingGroup, "RadioGroup30"};
    platform::Label ReceivingPitchLabel{&ReceivingGroup, "ReceivingPitchLabel", "釘ピッチmm"};
    // Offers 150 and 200, but another pitch can be typed; the binding reads the text as a number.
    platform::ComboBox ComboBox21{&ReceivingGroup, "ComboBox21"};
    platform::Label ReceivingWidthLabel{&ReceivingGroup, "ReceivingWidthLabel", "幅"};
    platform::ComboBox ComboBox22{&ReceivingGroup, "ComboBox22"};
    platform::Label ReceivingDepthLabel{&ReceivingGroup, "ReceivingDepthLabel", "せい"};
    platform::ComboBox ComboBox23{&ReceivingGroup, "ComboBox23"};
    platform::GroupBox ColumnGroup{&BetweenPostGroup, "ColumnGroup", "柱材"};
    platform::Label ColumnSpeciesLabel{&ColumnGroup, "ColumnSpeciesLabel", "材種 No."};
    platform::Label ColumnSizeLabel{&ColumnGroup, "ColumnSizeLabel", "寸法mm"};
    platform::Label LeftColumnLabel{&ColumnGroup, "LeftColumnLabel", "左"};
    // A species chosen here is stored at once, as in ComboBox28. The species of the horizontal
    // members, ComboBox29 and ComboBox30, are stored when the list is left.
    platform::ComboBox ComboBox27{&ColumnGroup, "ComboBox27", platform::ComboStyle::drop_down_list};
    // The column's width; the depth follows in ComboBox12 and in the next element. The right
    // column and both members are arranged the same way.
    platform::ComboBox ComboBox11{&ColumnGroup, "ComboBox11"};
    platform::ComboBox ComboBox12{&ColumnGroup, "ComboBox12"};
    platform::Label RightColumnLabel{&ColumnGroup, "RightColumnLabel", "右"};
    platform::ComboBox ComboBox28{&ColumnGroup, "ComboBox28", platform::ComboStyle::drop_down_list};
    platform::ComboBox ComboBox14{&ColumnGroup, "ComboBox14"};
    platform::ComboBox ComboBox16{&ColumnGroup, "ComboBox16"};
    platform::GroupBox MemberGroup{&BetweenPostGroup, "MemberGroup", "横架材"};
    platform::Label MemberSpeciesLabel{&MemberGroup, "MemberSpeciesLabel", "材種 No."};
    platform::Label MemberWidthLabel{&MemberGroup, "MemberWidthLabel", "幅"};
    platform::Label MemberDepthLabel{&MemberGroup, "MemberDepthLabel", "せい"};
    platform::Label LowerMemberLabel{&MemberGroup, "LowerMemberLabel", "下"};
    platform::ComboBox ComboBox29{&MemberGroup, "ComboBox29", platform::ComboStyle::drop_down_list};
    platform::ComboBox ComboBox17{&MemberGroup, "ComboBox17"};
    platform::ComboBox ComboBox18{&MemberGroup, "ComboBox18"};
    // Fills one opening code together with ComboBox25, so the two have a single row in the binding
    // table. Both start hidden.
    platform::ComboBox ComboBox24{&MemberGroup, "ComboBox24", platform::ComboStyle::drop_down_list};
    platform::Label UpperMemberLabel{&MemberGroup, "UpperMemberLabel", "上"};
    platform::ComboBox ComboBox30{&MemberGroup, "ComboBox30", platform::ComboStyle::drop_down_list};
    platform::ComboBox ComboBox19{&MemberGroup, "ComboBox19"};
    platform::ComboBox ComboBox20{&MemberGroup, "ComboBox20"};
    platform::ComboBox ComboBox25{&MemberGroup, "ComboBox25", platform::ComboStyle::drop_down_list};
    platform::Label ContactSpareLabel{&BetweenPostGroup, "ContactSpareLabel", "めり込み接触面の余長"};
    // The spare contact length and the two clearances below are lengths in mm, typed freely
    // without a list of usual values.
    platform::Edit Edit102{&BetweenPostGroup, "Edit102"};
    platform::Label ColumnClearanceLabel{&BetweenPostGroup, "ColumnClearanceLabel", "柱材に対するクリアランス"};
    platform::Edit Edit103{&BetweenPostGroup, "Edit103"};
    platform::Label MemberClearanceLabel{&BetweenPostGroup, "MemberClearanceLabel", "横架材に対するクリアランス"};
    platform::Edit Edit104{&BetweenPostGroup, "Edit104"};

    // 根太用データ (屋根・垂木用データ for roofs)
    platform::GroupBox JoistGroup{&FaceListSheet, "JoistGroup", "根太用データ"};
    platform::Label JoistWidthLabel{&JoistGroup, "JoistWidthLabel", "幅"};
    // The fields of this group are bound for the floor list alone, which holds both floors and
    // roofs.
    platform::ComboBox ComboBox53{&JoistGroup, "ComboBox53"};
    platform::Label JoistDepthLabel{&JoistGroup, "JoistDepthLabel", "せい"};
    platform::ComboBox ComboBox54{&JoistGroup, "ComboBox54"};
    platform::Label JoistLengthLabel{&JoistGroup, "JoistLengthLabel", "長さ"};
    // The offered lengths come in close pairs such as 900 and 910 or 1800 and 1820; any other
    // length can be typed.
    platform::ComboBox ComboBox55{&JoistGroup, "ComboBox55"};
    platform::Label JoistSpeciesLabel{&JoistGroup, "JoistSpeciesLabel", "材種 No."};
    platform::ComboBox ComboBox56{&JoistGroup, "ComboBox56", platform::ComboStyle::drop_down_list};
    // Its click runs the page's visibility rules, through the same handler as RadioGroup29.
    platform::RadioGroup RadioGroup26{&JoistGroup, "RadioGroup26", "根太端部の接合部せん断データ"};
    platform::RadioGroup RadioGroup27{&JoistGroup, "RadioGroup27", "転び止め"};
    platform::Label RollingLabel{&JoistGroup, "RollingLabel", "転ばし寸法"};
    platform::Edit Edit118{&JoistGroup, "Edit118"};
    platform::Label RollingUnit{&JoistGroup, "RollingUnit", "mm"};
    platform::RadioGroup RadioGroup28{&JoistGroup, "RadioGroup28", "端部接合部せん断データ"};
    platform::RadioGroup RadioGroup29{&JoistGroup, "RadioGroup29", "軸方向接合部せん断データ"};
    // Parent of the fields that a roof needs, so showing or hiding the panel takes them all along.
    platform::Panel RoofPanel{&JoistGroup, "RoofPanel"};
    platform::Label PitchLabel{&RoofPanel, "PitchLabel", "勾配(寸)"};
    // A pitch in 寸 is the rise over a run of ten, so 4 means a slope of 4/10.
    platform::Edit Edit119{&RoofPanel, "Edit119"};
    platform::Label RafterLengthLabel{&RoofPanel, "RafterLengthLabel", "垂木標準長さ(mm)"};
    platform::Edit Edit120{&RoofPanel, "Edit120"};
    platform::Label EndRafterLabel{&RoofPanel, "EndRafterLabel", "端垂木との接合具"};
    platform::Label EndRafterPitchLabel{&RoofPanel, "EndRafterPitchLabel", "ピッチ(mm)"};
    platform::Edit Edit121{&RoofPanel, "Edit121"};
    // Has no caption of its own; EndRafterLabel stands for it. The element keeps the position from
    // 0, and a click runs the visibility rules.
    platform::RadioGroup RadioGroup31{&RoofPanel, "RadioGroup31"};
    platform::Label EndRafterNailLabel{&RoofPanel, "EndRafterNailLabel", "面材釘１本あたりの１面せん断の数値"};
    // Offers the same nails as ComboBox26 but has an element of its own, so the end rafter can use
    // another nail than the boards.
    platform::ComboBox ComboBox59{&RoofPanel, "ComboBox59", platform::ComboStyle::drop_down_list};

    // 面材リスト
    platform::ListBox ListBox13{&BoardListSheet, "ListBox13"};
    platform::Label BoardSymbolLabel{&BoardListSheet, "BoardSymbolLabel", "符号"};
    platform::Edit Edit89{&BoardListSheet, "Edit89"};
    platform::Label BoardTextLabel{&BoardListSheet, "BoardTextLabel", "仕様等"};
    platform::Edit Edit90{&BoardListSheet, "Edit90"};
    // A click on this caption stores the board, like leaving one of its fields.
    platform::Label Label291{&BoardListSheet, "Label291", "面材 サイズ(mm)"};
    platform::Edit Edit91{&BoardListSheet, "Edit91"};
    platform::Label BoardTimesLabel{&BoardListSheet, "BoardTimesLabel", "X"};
    platform::Edit Edit92{&BoardListSheet, "Edit92"};
    platform::Label StudPitchLabel{&BoardListSheet, "StudPitchLabel", "間柱 ピッチ(mm)"};
    // For a board used in a floor the same element is the pitch of joists and small beams, as the
    // note beside it says.
    platform::Edit Edit93{&BoardListSheet, "Edit93"};
    platform::Label StudPitchNote{&BoardListSheet, "StudPitchNote", "（←床で使用する場合は根太及び小梁ピッチ）"};
    platform::Label NailPitchLabel{&BoardListSheet, "NailPitchLabel", "釘ピッチ  (mm)"};
    platform::Edit Edit94{&BoardListSheet, "Edit94"};
    // Stored from 1 in the order of the items. The section values are computed from this
    // arrangement, so they go with it and need a new calculation when it changes.
    platform::RadioGroup RadioGroup16{&BoardListSheet, "RadioGroup16", "釘配列"};
    // Lengthwise is 0 and crosswise 1, counted from 0 unlike the arrangement beside it.
    platform::RadioGroup RadioGroup25{&BoardListSheet, "RadioGroup25"};
    platform::Label EdgeHeading{&BoardListSheet, "EdgeHeading", "へりあき 面材端(mm)"};
    // First of three edge distances: at the board's end here, on the framing member in Edit100 and
    // at the board's edge in Edit107. All three go into the section values.
    platform::Edit Edit99{&BoardListSheet, "Edit99"};
    platform::Label MemberEdgeLabel{&BoardListSheet, "MemberEdgeLabel", "軸材(mm)"};
    platform::Edit Edit100{&BoardListSheet, "Edit100"};
    platform::Label BoardEdgeLabel{&BoardListSheet, "BoardEdgeLabel", "面材縁(mm)"};
    platform::Edit Edit107{&BoardListSheet, "Edit107"};
    platform::Label VisibleWidthLabel{&BoardListSheet, "VisibleWidthLabel", "見付け幅(mm)"};
    // Starts hidden with its label and keeps its row in the binding table.
    platform::Edit Edit101{&BoardListSheet, "Edit101"};
    platform::Button Button10{&BoardListSheet, "Button10", "これまでの入力値で下の下の数値を再計算して設定"};
    platform::Label Label294{&BoardListSheet, "Label294", "Ｉxy"};
    // The section values can be typed as well as computed. Button10 replaces what stands here, so
    // typed values have to be entered after it.
    platform::Edit Edit95{&BoardListSheet, "Edit95"};
    platform::Label Label296{&BoardListSheet, "Label296", "Ｚxy"};
    platform::Edit Edit96{&BoardListSheet, "Edit96"};
    platform::Label CxyLabel{&BoardListSheet, "CxyLabel", "Ｃxy"};
    platform::Edit Edit97{&BoardListSheet, "Edit97"};
    platform::Button Button15{&BoardListSheet, "Button15", "現在の内容を新規作成時の標準値に設定"};

    // 保有水平耐力用部材仕様
    platform::PageControl PageControl5{&CapacitySheet, "PageControl5"};
    // The capacity-table link compares the active page with this sheet to tell whether the
    // wall-board table is the one shown.
    platform::TabSheet TabSheet28{&PageControl5, "TabSheet28", "壁面材"};
    platform::TabSheet BraceCapacitySheet{&PageControl5, "BraceCapacitySheet", "筋交い等"};
    // The link reports this list's selection to the master forms, so its lines must stay in the
    // order of the capacity table.
    platform::ListBox ListBox16{&TabSheet28, "ListBox16"};
    platform::Label Label375{&TabSheet28, "Label375", "仕様等"};
    platform::Edit Edit117{&TabSheet28, "Edit117"};
    platform::Label BoardCorrectionLabel{&TabSheet28, "BoardCorrectionLabel", "骨格曲線のユーザー補正(補正なし=1)"};
    // The user sees a factor with 1 for no correction, while the entry keeps 1 minus it: 0.7 on
    // screen is 0.3 in the entry.
    platform::ComboBox ComboBox48{&TabSheet28, "ComboBox48"};
    platform::Button Button14{&TabSheet28, "Button14", "保有水平耐力用骨格曲線の入力(標準値)"};
    platform::ListBox ListBox17{&BraceCapacitySheet, "ListBox17"};
    platform::Label Label372{&BraceCapacitySheet, "Label372", "仕様等"};
    platform::Edit Edit116{&BraceCapacitySheet, "Edit116"};
    platform::Label BraceCorrectionLabel{&BraceCapacitySheet, "BraceCorrectionLabel", "骨格曲線のユーザー補正(補正なし=1)"};
    // Converted like ComboBox48, but for the brace entry.
    platform::ComboBox ComboBox49{&BraceCapacitySheet, "ComboBox49"};
    platform::Button Button13{&BraceCapacitySheet, "Button13", "保有水平耐力用骨格曲線の入力(標準値)"};

    // Handlers. List clicks change the entry shown, storing the one shown before.
    void ListBox2Click();
    // Stores the wall or floor entry, re-derives every multiplier and shows the entry again.
    void Label368Click();
    // Stores the wall or floor entry without re-deriving.
    void Label340Click();
    // Shows the selected wall or floor entry.
    void Label343Click();
    // Raised by a click in the list of face 1, in addition to the store that follows when the list
    // is left.
    void ListBox3Click();
    // Comes before the tab changes, the last moment at which the selected kind still fits the
    // fields on screen. TabControl2Change follows under the new kind.
    void TabControl2Changing();
    void TabControl2Change();
    void ListBox10Click();
    // Stores the face entry, then the wall or floor entry with the re-derivation.
    void Label287Click();
    // The same pair of events for the face page, with its own tab control.
    void TabControl1Changing();
    void TabControl1Change();
    // The visibility rules of the face page.
    void RadioGroup23Click();
    void RadioGroup17Click();
    // Serves RadioGroup29 as well, so it cannot take for granted which of the two was clicked.
    void RadioGroup26Click();
    void RadioGroup27Click();
    void RadioGroup31Click();
    void ListBox13Click();
    // Stores the board entry, then the wall or floor entry with the re-derivation.
    void Label291Click();
    void Label294Click();
    // Shows the selected board entry.
    void Label296Click();
    // The section values of the board from its nail arrangement.
    void Button10Click();
    void ListBox16Click();
    // Runs on a click on the caption and on leaving Edit117 or ComboBox48; Label372Click is its
    // counterpart for braces.
    void Label375Click();
    void ListBox17Click();
    void Label372Click();
    // The skeleton curve of the wall-board or brace entry, edited in the skeleton-curve input.
    void Button14Click();
    void Button13Click();
    void PageControl4Change();
    // The current lists as the defaults of new projects.
    void Button15Click();
    void Button16Click();
    void Button17Click();

    // The page's steps of the text input: the show, and the store's first and second rounds.
    void show_lists();
    // The form's store calls the page twice, once in each round, through the steps that the
    // constructor fills.
    void store_first_part();
    void store_second_part();

private:
    // The constructor calls set_items, lay_out, bind_events and build_bindings in this order.
    void set_items();
    void lay_out();
    void lay_out_spec_page();
    void lay_out_face_page();
    void lay_out_between_post_group();
    void lay_out_joist_group();
    void lay_out_board_page();
    void lay_out_capacity_pages();
    void bind_events();
    // Needs nothing but the controls themselves, since the tables hold only their addresses and
    // the element numbers.
    void build_bindings();

    // Each of the first two pages has its own tab control, so one can show walls while the other
    // shows floors. A routine has to ask for the kind of the page it works on.
    bool spec_floor_kind() const;
    bool face_floor_kind() const;
    // Returns a bare pointer without a length, so the caller must keep the index inside the list.
    spec_list_entry* spec_list() const;
    spec_list_entry* face_list() const;
    // Takes the kind as an argument, for callers that need the faces of a kind other than the one
    // open on the face page.
    spec_list_entry* face_list_of(bool floor_kind) const;

    // The entry is passed in rather than read from the list box: on a click the box already stands
    // on the new line while the fields still hold the entry shown before.
    void store_spec_entry(int index);
    void load_spec_entry(int index);
    void store_face_entry(int index);
    void load_face_entry(int index);
    void store_board_entry(int index);
    void load_board_entry(int index);
    // Here and below, braces selects the brace table and its controls when true, the wall-board
    // table when false.
    void store_capacity_entry(bool braces, int index);
    void load_capacity_entry(bool braces, int index);

    void fill_spec_lines();
    void fill_face_lines();
    void fill_board_lines();
    // The faces and boards are offered as choices on other pages, so these lists have to follow
    // when an entry's texts change.
    void fill_face_choices();
    void fill_board_choices();
    void fill_capacity_lines(bool braces);
    void fill_capacity_choices(bool braces, bool trailing_blank);

    void capacity_click(bool braces);
    // Shows the capacity entry being edited again, with its list line and choices.
    void show_capacity_entry(bool braces);
    void skeleton_curve(bool braces);
    void show_kind_of_spec_page();
    void show_kind_of_face_page();
    void apply_face_visibility();

    // The rows point at the controls of this very object, so a copied page would go on working
    // with the controls of the first one.
    std::vector<spec_binding> spec_bindings_;
    std::vector<spec_binding> face_bindings_;
    std::vector<spec_binding> board_bindings_;
    // Two tables of the same shape, one for each capacity sub-page, because the controls differ
    // although the elements are the same.
    std::vector<spec_binding> board_capacity_bindings_;
    std::vector<spec_binding> brace_capacity_bindings_;
};
