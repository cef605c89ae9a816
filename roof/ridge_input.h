// The ridge input of the roof editor: the user clicks ridge points inside one roof plane and,
// for each, chooses in the dialog 棟線の入力 the plane's vertices that connect to it; the
// plane is then replaced by the faces between the ridge and its edges.
#pragma once

namespace roof {

// A left click of the ridge input (press and release pixels). The first click chooses the
// plane under the release point. Returns false when no plane lies there: the gesture then
// ends without a snapshot.
bool ridge_input_click(int press_x, int press_y, int release_x, int release_y);

// A right click: the last ridge point and its connections are taken back.
void remove_last_ridge_point();

}  // namespace roof
