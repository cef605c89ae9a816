// A busy project built in code: members on all four storeys with a dead record in every
// table, results, zones on and entries in every list, so that every section of its file
// differs from a new project's.
#pragma once

namespace vk_test {

// Fills the model, which holds a new project, with the busy project.
void build_busy_project();

}  // namespace vk_test
