// 物件選択: the user chooses a project file, and the project's values are transferred into
// the overview document shown by the view.
#pragma once

class CDizezDoc;
class CDizezView;

void import_project_file(CDizezDoc& document, CDizezView& view);
