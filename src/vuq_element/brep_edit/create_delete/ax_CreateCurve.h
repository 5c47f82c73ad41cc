// Curve elements of the version-2 interface: a new curve element of the
// current model holding a copy of a NURBS record (its knots normalised to
// [0, 1], its terminal knots made full first where they are not), locked
// until an edge takes it (ax_creedg). The lower-case forms scale the record
// by the model unit first; the mixed-case forms store it as given; the
// public forms take a legacy colour id, the inner ones a material colour.
// While a curve is made the calling thread's NURBS tolerances are the
// model's calculation tolerances; they are restored on every way out.
#ifndef AX_CREATE_CURVE_H
#define AX_CREATE_CURVE_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"

#include "mox_model/object/KxmSmartPtr.h"

namespace mox {
class KxmBrepCurve;
}

// The record is the caller's; its knots may be normalised in place when
// they need no duplication. ppzCurve may be null. 0; 1 null record; 2 no
// model tolerances; 11 the terminal knots; 12 the allocation; 13 storing
// (the new element is freed again); 99 exception. The display attributes
// and the colour are not stored (the curve element keeps none yet).
int ax_CreateCurve2(int iLayer, int iDisplay, int iPick, AX_MATERIAL_COLOR zColor, int iLineType, int iLineWidth,
                    int iDegenerate, NW_CURVE* pzCurve, AX_ELEMENT** ppzCurve);
// Scaled by the model unit (a copy) when it differs from 1 by more than the
// underflow tolerance; then ax_CreateCurve2.
int ax_crecrv2(int iLayer, int iDisplay, int iPick, AX_MATERIAL_COLOR zColor, int iLineType, int iLineWidth,
               int iDegenerate, NW_CURVE* pzCurve, AX_ELEMENT** ppzCurve);
// The colour id converted (transparency 0): 11 when it cannot be; 12 when
// the next step fails.
int ax_CreateCurve(int iLayer, int iDisplay, int iPick, int iColorId, int iLineType, int iLineWidth, int iDegenerate,
                   NW_CURVE* pzCurve, AX_ELEMENT** ppzCurve);
int ax_crecrv(int iLayer, int iDisplay, int iPick, int iColorId, int iLineType, int iLineWidth, int iDegenerate,
              NW_CURVE* pzCurve, AX_ELEMENT** ppzCurve);

// Finishes a curve that deserialisation made with its record: scaled by the
// unit, terminal knots made full, knots normalised, stored when that gave
// another record; the degenerate flag set. 0; 1 null arguments; 2 no
// tolerances; 11 the terminal knots; 13 storing; 99 exception.
int ax_AdaptCurveToVuqAfterDeserialize(const mox::KxmSmartPtr<mox::KxmBrepCurve>& pzCurve, int iDegenerate,
                                       NW_CURVE* pzRecord);

// The terminal knots of the record: *pbCopied 1 and a clamped copy that
// the caller frees when they were not full; otherwise 0, the record's end
// runs made exact in place. 0; 1 "NULL pointer"; 2 no model tolerances; 11
// the duplication failed; 99 exception.
int st_DuplicateKnotTerminal(NW_CURVE* pzCurve, int* pbCopied, NW_CURVE** ppzCopy);

#endif
