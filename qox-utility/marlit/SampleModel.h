// Models for the converter's sample and tests, made in the kernel's current
// model through the kernel's own creation functions and written as
// component files by the kernel's own component-file writer: parts whose
// B-rep bodies carry faces on plane, cylinder and NURBS patches, assemblies
// with placed instances, and the reading-direction files that name them.
#ifndef MARLIT_SAMPLE_MODEL_H
#define MARLIT_SAMPLE_MODEL_H

#include "mox_utility/base/KutVersionInfo.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

struct _AX_BODY;
namespace mox {
class KxmComponent;
class KxmCompRep;
class KxmOccInst;
class KxmOccTree;
} // namespace mox

namespace marlit_sample {

// Component files are written in this version (B-rep members as object
// archives).
KutVersionInfo SampleVersion();

enum class Patch { Plane, Cylinder, Nurbs };

struct Part {
    mox::KxmComponent* pzComponent = nullptr;
    mox::KxmCompRep* pzRep = nullptr;
    mox::KxmOccTree* pzTree = nullptr;
    _AX_BODY* pzBody = nullptr;
};

// All return false with *pstrError set on a failure.

// A part with permanent id and name (empty: none) whose body has one face
// per patch, each in a shell of its own volume, offset along x by 3 per face.
// Planes and cylinders carry their analytic forms and every flag is defined,
// as a read of the part's component file leaves them.
bool MakePart(const std::string& strId, const std::string& strName, const std::vector<Patch>& vecPatches, Part* pzOut,
              std::string* pstrError);
// An assembly (type 2) with an empty comp rep and a tree.
bool MakeAssembly(const std::string& strId, const std::string& strName, Part* pzOut, std::string* pstrError);
// An instance of the child under the parent's root, translated; the
// instance into *ppzInst when given.
bool AddInstance(const Part& zParent, const Part& zChild, double x, double y, double z, std::string* pstrError,
                 mox::KxmOccInst** ppzInst = nullptr);
// The part's tree shown under the model's root.
bool ShowInModel(const Part& zPart, std::string* pstrError);
// The model's neutral-file options: the output version that the converter
// writes when it reads this model (switches 200 and 203).
bool SetModelOutputVersionOption(int iMajor, int iMinor, std::string* pstrError);

// A component file of the top component (null: the model component).
// Components whose permanent ids are in setSplit go into "<id>.tbk" files of
// their own beside it, referred to by id; those also in setReferenceOnly
// are referred to without writing their files. Without bWithUvCurves the
// faces' UV curves are left out, as a file of a system that stores none.
bool WriteComponentFile(mox::KxmComponent* pzTop, const std::string& strPath, const std::set<std::string>& setSplit,
                        const KutVersionInfo& zVersion, int32_t iProductId, std::string* pstrError,
                        const std::set<std::string>& setReferenceOnly = {}, bool bWithUvCurves = true);

// One record of a reading-direction file; the properties are Base64-encoded
// when written.
struct RedRecord {
    std::string strId, strFallback, strPrimary, strSub;
    std::map<std::string, std::string> mapSystem, mapUser;
};
// Line 1, then the records, one per line.
bool WriteRedFile(const std::string& strPath, const std::vector<RedRecord>& vecRecords, std::string* pstrError);

// The shipped sample in the directory: "sample.tbk" (assembly ASM with two
// instances of PLATE and one of BUMP, the parts in "PLATE.tbk" and
// "BUMP.tbk"), and "sample.red" with "PLATE.red" and "BUMP.red", which give
// the parts a name and a user property. Made in the current model.
// *pzAssembly (when given) receives the assembly.
bool WriteSample(const std::string& strDirectory, const KutVersionInfo& zVersion, std::string* pstrError,
                 Part* pzAssembly = nullptr, bool bWithUvCurves = true);

} // namespace marlit_sample

#endif
