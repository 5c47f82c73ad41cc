// The fixed texts and version rules of a neutral format 3 document, shared
// by its writers and readers: the namespace of the root elements, the XML
// declaration, the element and attribute names, and the versions from which
// the document's content changes form.
#ifndef KEL_QOX3_DOCUMENT_H
#define KEL_QOX3_DOCUMENT_H

#include "mox_utility/base/KutVersionInfo.h"

#include <string>

namespace vuq {

class KelQox3Document {
public:
    // "xmlns" of "QOX3" and "QOX3Resource"; the same for every version.
    static const char* NamespaceUri();
    // The declaration line, its line feed included.
    static const char* XmlDeclaration();

    // From 3.1 property texts are UTF-8; before, the local code page.
    static KutVersionInfo Utf8PropertyVersion() { return KutVersionInfo(3, 1, 0, 0); }
    // From 3.2 raw neutral-format-2 properties are "QOX2Property" elements.
    static KutVersionInfo Qox2PropertyVersion() { return KutVersionInfo(3, 2, 0, 0); }
    // From 3.3 comp reps are stored by object-model serialization; before,
    // child occurrences get an identity "$Xform" when they lack one.
    static KutVersionInfo SerializedCompRepVersion() { return KutVersionInfo(3, 3, 0, 0); }
    // The newest version that is read.
    static KutVersionInfo NewestVersion() { return KutVersionInfo(3, 4, 0, 0); }

    // The version a writer asked for v writes: 3.0.0.0 becomes 3.0.0.1.
    static KutVersionInfo WrittenVersion(const KutVersionInfo& v);
    // The "version" text: four parts when the build is not 0, else three
    // when the release is not 0, else two (3.4, 3.3.1, 3.0.0.1).
    static std::string VersionText(const KutVersionInfo& v) { return v.ToString(); }
};

// Element and attribute names; matched exactly.
namespace qox3 {
constexpr char ROOT[] = "QOX3";
constexpr char RESOURCE_ROOT[] = "QOX3Resource";
constexpr char HEAD[] = "Head";
constexpr char COLORS[] = "Colors";
constexpr char COLOR[] = "Color";
constexpr char HATCHING_PATTERNS[] = "HatchingPatterns";
constexpr char HATCHING_PATTERN[] = "HatchingPattern";
constexpr char SUBPATTERN[] = "Subpattern";
constexpr char LINE[] = "Line";
constexpr char MODEL_ATTACHED_FILES[] = "ModelAttachedFiles";
constexpr char ATTACHED_FILE[] = "AttachedFile";
constexpr char COMPONENT[] = "Component";
constexpr char COMPONENT_REF[] = "ComponentRef";
constexpr char PROPERTIES[] = "Properties";
constexpr char PROPERTY[] = "Property";
constexpr char REP[] = "Rep";
constexpr char REP_RELATIONS[] = "RepRelations";
constexpr char EQUALITY[] = "Equality";
constexpr char REP_REF[] = "RepRef";
constexpr char OCC_TREE[] = "OccTree";
constexpr char OCC[] = "Occ";
constexpr char OCC_INST[] = "OccInst";
constexpr char ATTRS[] = "Attrs";
constexpr char ATTR[] = "Attr";
constexpr char QOX2_PROPERTY[] = "QOX2Property";
constexpr char ALIASES[] = "Aliases";
constexpr char ALIAS[] = "Alias";

constexpr char A_XMLNS[] = "xmlns";
constexpr char A_VERSION[] = "version";
constexpr char A_PRODUCT_ID[] = "productId";
constexpr char A_ID[] = "id";
constexpr char A_TYPE[] = "type";
constexpr char A_VALUE[] = "value";
constexpr char A_KEY[] = "key";
constexpr char A_ENCODE[] = "encode";
constexpr char A_OCC[] = "occ";
constexpr char A_REF[] = "ref";
constexpr char A_FILE[] = "file";
constexpr char A_ENCODE_PATH[] = "encodePath";
constexpr char A_BASE[] = "base";
constexpr char A_REP[] = "rep";
constexpr char A_IS_CONFIGURED[] = "isConfigured";
constexpr char A_NAME[] = "name";
constexpr char A_ANGLE[] = "angle";
constexpr char A_PITCH[] = "pitch";
constexpr char A_OFFSET[] = "offset";
constexpr char A_COLOR[] = "color";
constexpr char A_U[] = "u";
constexpr char A_V[] = "v";

constexpr char TRUE_TEXT[] = "true";
constexpr char FALSE_TEXT[] = "false";
// The sub file of a model attached file is this prefix and the file's id.
constexpr char ATTACHED_FILE_PREFIX[] = "AttachedFile_Model_";
} // namespace qox3

} // namespace vuq

#endif
