// The regular accessors of every stem table, expanded from its rows.
#include "vuq_element/KelAnnotation.h"

#include "vuq_element/KelAnnotationStemImpl.h"

// Each table row goes through KEL_ANN_STEM_CHECKED, so this definition decides what the rows
// become, here function definitions. It has to stand before the first table and stay unchanged
// until the #undef after the last. Dropping a table from the list takes the definitions of its
// accessors with it, which shows up only when a caller is linked.
#define KEL_ANN_STEM_CHECKED KEL_ANN_DEFINE_STEM
#include "vuq_element/KelAnnotationStems_Relation.def"
#include "vuq_element/KelAnnotationStems_Common.def"
#include "vuq_element/KelAnnotationStems_Locator.def"
#include "vuq_element/KelAnnotationStems_Note.def"
#include "vuq_element/KelAnnotationStems_Leader.def"
#include "vuq_element/KelAnnotationStems_Text.def"
#include "vuq_element/KelAnnotationStems_Gdt.def"
#include "vuq_element/KelAnnotationStems_DataCell.def"
#include "vuq_element/KelAnnotationStems_Dimension.def"
#include "vuq_element/KelAnnotationStems_DatumTarget.def"
#include "vuq_element/KelAnnotationStems_StructuredValue.def"
#include "vuq_element/KelAnnotationStems_Table.def"
#include "vuq_element/KelAnnotationStems_Balloon.def"
#include "vuq_element/KelAnnotationStems_SpotWeld.def"
#include "vuq_element/KelAnnotationStems_Roughness.def"
#include "vuq_element/KelAnnotationStems_LineWeld.def"
#include "vuq_element/KelAnnotationStems_FreeSymbol.def"
#undef KEL_ANN_STEM_CHECKED
