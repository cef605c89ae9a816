/*
 * Completes the rows of the column-joint table in place, reading each joint class from the table
 * of types beside it.
 */
#include "input/column_joint_values.h"

#include "model/building_model.h"
#include "output/field_bindings.h"

#include <cmath>

void follow_multiplier(column_joint_spec& joint) {
    if (std::isfinite(joint.multiplier) && std::isfinite(joint.third_value))
        joint.third_value = joint.multiplier;
}

int complete_column_joint_values() {
    spec_tables_area& tables = vkcom.spec_tables;
    for (column_joint_spec& joint : tables.column_joint_specs) {
        // Classes count from 1 and the type table from 0, so class 1 reads element 0; the check
        // keeps that index inside the table.
        if (joint.joint_class < 1 || joint.joint_class > column_joint_type_count) continue;
        const column_joint_type& type = tables.column_joint_types[joint.joint_class - 1];
        if (left_unset(joint.capacity)) joint.capacity = type.joint_capacity;
        if (left_unset(joint.multiplier)) joint.multiplier = type.joint_multiplier;
        // Runs after the multiplier is filled, otherwise it would copy the blank one.
        follow_multiplier(joint);
    }
    return 0;
}
