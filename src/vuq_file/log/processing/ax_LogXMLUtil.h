// Entity numbers, mass properties and positions in the processing log, and
// the flags that switch the first two on and off. Numbers are written in
// the "C" locale.
#ifndef AX_LOG_XML_UTIL_H
#define AX_LOG_XML_UTIL_H

#include "hdr/ax_ElementRecord.h"

#include <iosfwd>

// ---- Log contents flags (process-wide, initially 3) ----
enum : int {
    AX_LOG_CONTENTS_ENTITY_NUMBER = 1, // ax_LogWriteEntityNumber writes
    AX_LOG_CONTENTS_MASS_PROPERTIES = 2 // the mass-property writers write
};
int ax_GetLogContentsFlag();
void ax_SetLogContentsFlag(int iFlags);
void ax_SetLogEntityNumberFlag(int bOn);
void ax_SetLogMassPropertiesFlag(int bOn);

// ---- Log information types ----
enum : int {
    AX_LOG_INFO_ORIGINAL = 0,
    AX_LOG_INFO_TARGET = 1,
    AX_LOG_INFO_VUQ = 2,
    AX_LOG_INFO_SIMPLIFICATION = 3,
    AX_LOG_INFO_MIDSURFACE = 4,
    AX_LOG_INFO_ENVELOP_SOLID = 5
};
// "Original", "Target", "VUQ", "Simplification", "Midsurface",
// "EnvelopSolid", other types "Unknown", into a buffer of at least 16
// bytes; always 0.
int ax_ConvertLogInformationType2String(int iType, char* acText);

// ---- Entity numbers ----
// Adds iNumber to the entry (title, entity type) of the set of iInfoType of
// a body or the model; nothing (0) for a body whose data are not loaded or
// while the log is not active. 0; 1 element type; 2 load flag; 11 store.
int ax_LogEntityNumber(AX_ELEMENT* pzElement, int iInfoType, const char* acTitle, int iEntityType, int iNumber);
// Counts a loaded body and stores its seven counts under information type
// 2 ("Volume", "Face", "Surface", "Edge", "Vertex", "WireFrame", "Point");
// a body that counts nothing at all keeps what was stored. 0, or 99.
int ax_LogStoreVuqEntityNumberInBody(_AX_BODY* pzBody);
// Stores the current counts of a body or of the model (the model: "Body"
// and the sums of its bodies) and writes the element's "EntityNumberSets".
// 0 (also when the entity-number flag is clear); 1 element type; 2 neither
// body nor model; 11 start tag; 12 the model's totals; 21 closing tag.
int ax_LogWriteEntityNumber(AX_ELEMENT* pzElement);

// ---- Mass properties ----
// One "MassProperties" element: the owner's "VuqEntity" (when given), then
// each available value (scalars not negative, points and box given) as a
// "MassProperty". adMinMaxBox: min x, y, z, max x, y, z. 0; 17 start tag;
// 18 closing tag.
int ax_LogWriteMassProperties(AX_ELEMENT* pzOwner, double dVolume, double dConvertedVolume, double dSurfaceArea,
                              double dConvertedSurfaceArea, const double* adGravityPoint,
                              const double* adConvertedGravityPoint, const double* adMinMaxBox,
                              double dVolumeBeforeHealing, double dVolumeAfterHealing);
// The model's stored mass properties; nothing when none is available or
// the mass-property flag is clear. 0; 12 to 19 the getter that failed; 21.
int ax_LogWriteMassPropertiesOfModel();
// The same for a body (11 to 19 the getter that failed; 21).
int st_LogWriteMassPropertiesOfBody(_AX_BODY* pzBody);
// The "VuqEntity" element of an element (type word, id, identification,
// positions); nothing for the model. 0; 11 type; 12 id; 14 tag; 21 closing
// tag.
int ax_LogWriteOneVuqEntity(AX_ELEMENT* pzElement);

// ---- Positions ----
// `<Position type="3d_coord" value="x y z" />` and a line feed, the
// coordinates "%.17G" in the "C" locale, into the log file; a failure is
// reported, 0.
int st_LogWritePosition(const double adPoint[3]);
// The same into a text stream. 0; 1 the element could not be written
// (reported); 99.
int ax_LogOStreamWritePosition(std::ostream& os, const double adPoint[3]);

#endif
