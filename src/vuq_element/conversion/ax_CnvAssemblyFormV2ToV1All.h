// Brings the model into the version-1 assembly form before a version-1
// write: every element moves into one new body, bodies become group
// attributes (type 3), assemblies assembly attributes (4) and assembly
// instances instance attributes (5) among the model's attributes, and the
// converted version-2 elements are deleted.
#ifndef AX_CNV_ASSEMBLY_FORM_V2_TO_V1_ALL_H
#define AX_CNV_ASSEMBLY_FORM_V2_TO_V1_ALL_H

#include "hdr/ax_ElementRecord.h"

#include <memory>
#include <set>
#include <vector>

// With top assemblies each is converted with what it places (bodies no
// instance uses stay as they are); without, every body becomes a group,
// which switch 135 REMOVE_BODYGRP removes again. A failed assembly or body
// is logged, kept, and the next one follows. 0; 1 a body's load flag; 11
// the top assemblies; 12 the table; 21 the largest body id; 22 the new
// body; 23 deleting a top assembly; 31 the bodies; 32 deleting a body or
// its group; 99 an exception.
int ax_CnvAssemblyFormV2ToV1All();

// The same version-1 attributes made beside the version-2 structure for a
// version-1 write, and taken away again afterwards, so that writing leaves
// the model as it was: the group, assembly and instance attributes join the
// model's attributes and the attributes of bodies and assemblies move there,
// but no element changes body and no body, assembly or instance is deleted.
// A version-1 file relates nothing to those (StoodFor): its writer leaves
// the relations to them out.
struct KelAssemblyFormV1Record;

class KelAssemblyFormV1ForWrite {
public:
    KelAssemblyFormV1ForWrite();
    // Takes the form away.
    ~KelAssemblyFormV1ForWrite();
    KelAssemblyFormV1ForWrite(const KelAssemblyFormV1ForWrite&) = delete;
    KelAssemblyFormV1ForWrite& operator=(const KelAssemblyFormV1ForWrite&) = delete;

    // The codes of ax_CnvAssemblyFormV2ToV1All (less those of the new body
    // and the deletions). What a failed run made is taken away by Remove
    // too.
    int Make();
    // The made attributes are deleted (the attributes related to them stay),
    // the moved ones go back to their owners in their order, and the model's
    // attributes get their order back (a write sorts them); attributes the
    // write added stay, behind them. 0 (also when nothing was made); 1 a step
    // failed (logged, the others go on); 99.
    int Remove();
    // The bodies, assemblies and instances that the made attributes stand for.
    const std::set<AX_ELEMENT*>& StoodFor() const;
    // The elements of a body list type (vertices 8 ... primitives 15,
    // histories 16) in the order of the version-1 form that
    // ax_CnvAssemblyFormV2ToV1All makes: first the loaded bodies that it
    // leaves bodies, in model order, then the one body that takes the
    // others' elements; primitives sorted as a version-1 write sorts them.
    // The model stays as it is. False when a list cannot be read.
    bool ElementList(int iListType, std::vector<AX_ELEMENT*>* pvElement) const;

private:
    std::unique_ptr<KelAssemblyFormV1Record> m_pzRecord;
};

#endif
