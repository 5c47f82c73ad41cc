// Private to the element creation and list editing of the B-rep kinds: the
// display properties that creation stores, the face modification numbers,
// and joining a uv-curve to a loop without renumbering what lies below it.
// Each raises (AX_RAISE) on a refused value; callers run inside a guard.
#ifndef ST_TOPOLOGY_EDIT_H
#define ST_TOPOLOGY_EDIT_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"

namespace mox {
class KxmBrepFace;
class KxmElement;
} // namespace mox

namespace vuq {

// Property keys of the display values, as the element readers read them.
extern const char* const st_acLayerKey;
extern const char* const st_acDisplayKey;
extern const char* const st_acPickKey;
extern const char* const st_acLineTypeKey;
extern const char* const st_acColorKey;
extern const char* const st_acNameKey;

// A layer of 0 or more is stored, a negative one leaves the element
// without layer.
void st_SetLayer(mox::KxmElement& zElement, int iLayer);
// Display, pick and line type: negative values are refused ("Invalid
// display value", "Invalid pick value", "Invalid linetype value").
void st_SetDisplay(mox::KxmElement& zElement, int iDisplay);
void st_SetPick(mox::KxmElement& zElement, int iPick);
void st_SetLineType(mox::KxmElement& zElement, int iLineType);
// The session's shared instance of the colour; the default colour without
// transparency is no colour of the element's own and is not stored.
void st_SetMaterialColor(mox::KxmElement& zElement, const AX_MATERIAL_COLOR& zColor);

// The modify number counts changes since the last reset, the all-modify
// number since the face was made.
void st_ResetFaceModification(mox::KxmBrepFace& zFace);
void st_IncrementFaceModification(mox::KxmBrepFace& zFace);

// A uv-curve carries no id. Joining a loop makes the object model number a
// numbered uv-curve afresh together with its edge and the edge's vertices,
// whose ids the body's tables know; an unnumbered one is only marked (id 0)
// and leaves them alone. Call before every insertion into a loop.
void st_UnnumberUvcBeforeLoop(AX_ELEMENT* pzUvc);

} // namespace vuq

#endif
