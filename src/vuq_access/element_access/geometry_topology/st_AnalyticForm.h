// Private helpers of the analytic-form accessors: the form code each record
// kind carries in its head, the argument checks, and the writes that announce
// a record's first change.
#ifndef ST_ANALYTIC_FORM_H
#define ST_ANALYTIC_FORM_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

namespace st_form {

template <class F>
struct FormKind;
#define ST_FORM_KIND(Form, code)                                                                             \
    template <>                                                                                              \
    struct FormKind<Form> {                                                                                  \
        static constexpr int32_t eType = code;                                                               \
    };
ST_FORM_KIND(NF_PLANE, NF_TYPE_PLANE)
ST_FORM_KIND(NF_CYLINDER, NF_TYPE_CYLINDER)
ST_FORM_KIND(NF_CONE, NF_TYPE_CONE)
ST_FORM_KIND(NF_SPHERE, NF_TYPE_SPHERE)
ST_FORM_KIND(NF_TORUS, NF_TYPE_TORUS)
ST_FORM_KIND(NF_REVOLUTION, NF_TYPE_REVOLUTION)
ST_FORM_KIND(NF_TABCYL, NF_TYPE_TABCYL)
ST_FORM_KIND(NF_INFINITE_PLANE, NF_TYPE_INFINITE_PLANE)
ST_FORM_KIND(NF_HELIX, NF_TYPE_HELIX)
#undef ST_FORM_KIND

enum : int { AC_RC_NULL_FORM = 1, AC_RC_NULL_OUTPUT = 2, AC_RC_WRONG_FORM = 3 };

// Pushes the record of a failure (a short one, or with the source position
// when bSource) and returns iCode.
int Fail(const char* acName, int iCode, const char* acComment, bool bSource);

// 0 when the record is of form F and the outputs are given, else the code
// of the first fault.
template <class F>
int Check(const char* acName, const F* pzForm, bool bOutputs, bool bSource = false)
{
    if (pzForm == nullptr)
        return Fail(acName, AC_RC_NULL_FORM, "NULL pointer", bSource);
    if (!bOutputs)
        return Fail(acName, AC_RC_NULL_OUTPUT, "NULL pointer", bSource);
    // Another form's record has other fields at these offsets (and may be
    // shorter): it is refused, never read as this one.
    if (pzForm->type != FormKind<F>::eType)
        return Fail(acName, AC_RC_WRONG_FORM, "Invalid form type", bSource);
    return 0;
}

inline void Copy3(double adOut[3], const double adIn[3])
{
    adOut[0] = adIn[0];
    adOut[1] = adIn[1];
    adOut[2] = adIn[2];
}

// Stores dNew; a value that differs from the stored one (NaN always does)
// announces the record's first change.
void StoreAnnounced(ZB_CHANGE_HEADER& zHeader, double& dStored, double dNew);
// Announces the record's first change (the caller may change a part of it
// that it hands out).
void AnnounceChange(ZB_CHANGE_HEADER& zHeader);

} // namespace st_form

#endif
