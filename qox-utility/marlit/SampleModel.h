// Models for the converter's sample and tests, made in the kernel's current
// model through the kernel's own creation functions and written as
// component files by the kernel's own component-file writer: parts whose
// B-rep bodies carry faces on plane, cylinder, torus and NURBS patches,
// assemblies with placed instances, the reading-direction files that name
// them, and assemblies of many parts for timing the converter at scale.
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

// SeamCylinder is a whole turn, one face whose loop runs a seam edge up
// and down again; Cone ends at its apex, a pole that no edge of the face
// covers.
enum class Patch { Plane, Cylinder, Nurbs, Torus, SeamCylinder, Cone };

// How a part's faces make its body. By default each face is in a shell of
// its own volume, the faces in one row along x, without holes.
struct BodyLayout {
    // All faces in one shell of one volume.
    bool bOneShell = false;
    // Each face with a square hole (an inner loop of iso-curve sides) over
    // [0.3, 0.7] of both its parameters.
    bool bHoles = false;
    // Faces a row; the rows lie 4 apart along y (0: one row).
    int nPerRow = 0;
};

struct Part {
    mox::KxmComponent* pzComponent = nullptr;
    mox::KxmCompRep* pzRep = nullptr;
    mox::KxmOccTree* pzTree = nullptr;
    _AX_BODY* pzBody = nullptr;
};

// All return false with *pstrError set on a failure.

// A part with permanent id and name (empty: none) whose body has one face
// per patch laid out as zLayout says, offset along x by 3 per face. Planes,
// cylinders and tori carry their analytic forms and every flag is defined,
// as a read of the part's component file leaves them.
bool MakePart(const std::string& strId, const std::string& strName, const std::vector<Patch>& vecPatches, Part* pzOut,
              std::string* pstrError, const BodyLayout& zLayout = BodyLayout());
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

// An assembly of many instances of many parts.
struct ScaleModel {
    int nParts = 1;
    int nInstances = 1;
    int nFacesPerPart = 4;
};
// What the converter's output of the model holds.
struct ScaleCounts {
    // One placed body per instance.
    int nPlacedBodies = 0;
    // Faces of the parts, each part counted once.
    int64_t nFaces = 0;
};
ScaleCounts CountsOf(const ScaleModel& zModel);
// "scale.tbk" in the directory: the assembly SCALE of the instances,
// instance i of part P<i mod nParts + 1> on a square grid, each part in a
// "P<n>.tbk" file of its own. A part's body holds its faces in one shell,
// ten a row, the patches taking turns (plane, cylinder, torus, bump), each
// face with a hole. Made in the current model; *pzAssembly (when given)
// receives the assembly. Refuses fewer instances than parts.
bool WriteScaleModel(const std::string& strDirectory, const ScaleModel& zModel, const KutVersionInfo& zVersion,
                     std::string* pstrError, Part* pzAssembly = nullptr);

} // namespace marlit_sample

#endif
