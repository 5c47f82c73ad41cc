// The regular accessors of every stem table, expanded from its rows.
#include "vuq_element/annotation/KelAnnotation.h"

#include "vuq_element/annotation/KelAnnotationStemImpl.h"

// KelAnnotation.h expands the same seventeen tables with KEL_ANN_DECLARE_STEM, so one row yields
// both the declaration and the definition of its accessors and the two cannot drift apart. The
// table lists in both files must match: a table included only in the header gives functions that
// compile at the call but fail to link. The irregular accessors are written by hand in the family
// files.
#define KEL_ANN_STEM_CHECKED KEL_ANN_DEFINE_STEM
#include "vuq_element/annotation/KelAnnotationStems_Relation.def"
#include "vuq_element/annotation/KelAnnotationStems_Common.def"
#include "vuq_element/annotation/KelAnnotationStems_Locator.def"
#include "vuq_element/annotation/KelAnnotationStems_Note.def"
#include "vuq_element/annotation/KelAnnotationStems_Leader.def"
#include "vuq_element/annotation/KelAnnotationStems_Text.def"
#include "vuq_element/annotation/KelAnnotationStems_Gdt.def"
#include "vuq_element/annotation/KelAnnotationStems_DataCell.def"
#include "vuq_element/annotation/KelAnnotationStems_Dimension.def"
#include "vuq_element/annotation/KelAnnotationStems_DatumTarget.def"
#include "vuq_element/annotation/KelAnnotationStems_StructuredValue.def"
#include "vuq_element/annotation/KelAnnotationStems_Table.def"
#include "vuq_element/annotation/KelAnnotationStems_Balloon.def"
#include "vuq_element/annotation/KelAnnotationStems_SpotWeld.def"
#include "vuq_element/annotation/KelAnnotationStems_Roughness.def"
#include "vuq_element/annotation/KelAnnotationStems_LineWeld.def"
#include "vuq_element/annotation/KelAnnotationStems_FreeSymbol.def"
#undef KEL_ANN_STEM_CHECKED
