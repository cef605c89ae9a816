// The import of a project into the overview document: the building's names, site, use,
// areas, heights and storeys, the load data, the seismic, wall-quantity, drift, stiffness
// and eccentricity tables, the default materials and stresses, the timber stresses, the
// column-end joint hardware and the calculation report's page numbers.
#pragma once

#include "overview/overview_document.h"

// Reads the project named in the document's `source_project_path` into the model and,
// when it was read whole, writes the project's values into the document. False, and the
// document untouched, when the project cannot be read.
bool transfer_model_to_document(overview_document& document);
