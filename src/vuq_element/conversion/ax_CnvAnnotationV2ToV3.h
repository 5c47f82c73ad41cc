// Conversion of the product manufacturing information of a legacy body
// (attributes of type 6 note, 7 dimension, 8 GD&T frame, 10 datum, 21
// spot weld and 35 locator) into format-3 annotations. One converter per
// legacy type; each builds the annotations of one legacy attribute, leaves
// the attribute in the model and marks it converted (bit value 4 of its
// "$ann/compat"), so a second run creates nothing. A converter that fails
// after it created annotations deletes them again and leaves the attribute
// unmarked, so that a rerun does not duplicate them.
//
// Results: 0 on success and when there is nothing to convert (an already
// converted attribute, a note without "NOTE" lines, a datum that is a
// reference inside a GD&T zone); the failing step's code otherwise, after
// an ax_ErrorPush record; 99 when an exception reached the converter. The
// converters never throw. A negative legacy colour id means "not set": the
// annotations are left without colour.
#ifndef AX_CNV_ANNOTATION_V2_TO_V3_H
#define AX_CNV_ANNOTATION_V2_TO_V3_H

#include "hdr/ax_ElementRecord.h"

// A legacy note (type 6): a note (kind 100) with a label text, a leader
// with a terminator symbol and a reference plane. The created note goes to
// *ppzNote when ppzNote is given and the conversion succeeded.
int ax_CnvAnnNoteV2ToV3(AX_ELEMENT* pzNote, _AX_ATTRIBUTE** ppzNote);
// A legacy datum (type 10) of kind 3 into a datum (kind 101), of kind 4
// into a datum target (kind 102).
int ax_CnvAnnDatumV2ToV3(AX_ELEMENT* pzDatum);
// A legacy dimension (type 7) into a dimension (kind 105) with a
// structured value and, for two witness records, two witness lines. The
// dimension goes to *ppzDimension when given and the conversion succeeded.
// A null or unreadable attribute gives 99 or 10, another type 20.
int ax_CnvAnnDimensionV2ToV3(AX_ELEMENT* pzDimension, _AX_ATTRIBUTE** ppzDimension);
// A legacy GD&T frame (type 8) into a GD&T (kind 104): one row per zone,
// the zone's datum references as data cells of datums.
int ax_CnvAnnGdtV2ToV3(AX_ELEMENT* pzGdtFrame);
// A legacy locator (type 35) into a locator (kind 106) with a leader.
int ax_CnvAnnLocatorV2ToV3(AX_ELEMENT* pzLocator);
// A legacy spot weld (type 21) into a spot weld (kind 107); a null or
// unreadable attribute gives 30, another type 40.
int ax_CnvAnnSpotWeldV2ToV3(AX_ELEMENT* pzSpotWeld);

#endif
