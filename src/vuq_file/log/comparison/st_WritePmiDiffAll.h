// The PMI differences of the comparison log: the PMIs without counterpart
// in the other model, then each pair of corresponding PMIs that differ,
// with their differing values.
#ifndef ST_WRITE_PMI_DIFF_ALL_H
#define ST_WRITE_PMI_DIFF_ALL_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_file/log/comparison/RkdDiffSummary.h"

#include "mox_model/object/KxmSmartPtr.h"

#include <vector>

namespace mox {
class KxmAttribute;
}

// Over the PMI comparison results (type 413). Every corresponded id must be
// present on both sides. 0; 10 reading a result; 20 a component's side; 25
// the PMI is no PMI attribute; 30 an attribute's side; 60, 70 a source,
// target PMI without counterpart; 100 "NoCorrePMINum"; 110 a pair; 120
// "DiffPMINum"; 99.
int st_WritePmiDiffAll(const std::vector<AX_ELEMENT*>& apzAttr, const RkdElemSet& setSourceRep,
                       const RkdElemSet& setTargetRep);
// "DiffPMI" around the two PMIs and their differing values. 0; 10 reading
// a result; 15 no difference-group function; 20 start tag; 30, 40 the
// source, target PMI element; 50 the values; 900 end tag; 99.
int st_WritePmiDiffEach(const mox::KxmSmartPtr<mox::KxmAttribute>& pzSource,
                        const mox::KxmSmartPtr<mox::KxmAttribute>& pzTarget);
// "NoCorrePMI" for a result of type 0; nothing for another type. 0; 10
// reading the result; 20 no difference-group function; 40 start tag; 50
// the PMI element; 60 end tag; 99.
int st_WritePmiNoCorre(const mox::KxmSmartPtr<mox::KxmAttribute>& pzAttr);
// One closed element: name (first feature name, at most 1023 characters),
// type, subType, x, y, z. 0; 99 for every failure.
int st_WritePmiInfo(const char* acTag, AX_ELEMENT* pzPmi);

#endif
