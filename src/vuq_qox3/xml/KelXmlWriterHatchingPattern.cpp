/*
 * Turns hatching patterns into XML text: a pattern holds subpatterns, a subpattern holds lines,
 * and a line holds its strokes as pairs of numbers. WriteContainer works on any output stream, so
 * it serves a document being written as well as a resource of its own. For the resource the text
 * is built in memory, then written to a store file and committed. The writer pointer is handed
 * down to the subpatterns, where it decides who supplies the colour ids.
 */
#include "vuq_qox3/xml/KelXmlWriterHatchingPattern.h"

#include "mox_model/archive/KxmStoreFileOpen.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/scope/KxmHatchingPatternContainer.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"
#include "mox_utility/base/KxuString.h"
#include "mox_utility/file/KxuStdioFile.h"
#include "vuq_qox3/xml/KelBinaryDataCoder.h"
#include "vuq_qox3/xml/KelQox3Document.h"
#include "vuq_qox3/xml/KelQox3XmlWriter.h"
#include "vuq_qox3/xml/KelXmlWriter.h"

#include <ostream>
#include <sstream>
#include <vector>

using mox::KxmHatchingPatternPtr;

namespace vuq {

namespace {

const double PI = 3.141592653589793;

// The stream's default floating form: six significant digits, fixed or
// exponent notation, whichever is shorter; "C" numbers.
std::string st_Number(double d)
{
    std::string str;
    mog_sprintf(str, "%g", d);
    return str;
}

// The leading space lets calls be chained straight after an element name. The value is escaped
// here, so callers hand over raw text.
std::string st_Attr(const char* acName, const std::string& strValue)
{
    return std::string(" ") + acName + "=\"" + KelXmlWriter::EscapeForAttribute(strValue) + "\"";
}

} // namespace

void KelXmlWriterHatchingPattern::WriteContainer(const KelQox3XmlWriter* pzWriter, std::ostream& os,
                                                 const mox::KxmHatchingPatternContainer& zContainer)
{
    KXU_GUARD("KelXmlWriterHatchingPattern::WriteContainer", [&] {
        std::vector<KxmHatchingPatternPtr> vPatterns;
        zContainer.GetAllHatchingPattern(&vPatterns);
        os << "<" << qox3::HATCHING_PATTERNS << ">\n";
        for (const KxmHatchingPatternPtr& pzPattern : vPatterns)
            WriteOneHatchingPattern(pzWriter, os, pzPattern);
        os << "</" << qox3::HATCHING_PATTERNS << ">\n";
    });
}

void KelXmlWriterHatchingPattern::WriteHatchingPatternFile(const mox::KxmHatchingPatternContainer& zContainer,
                                                           const std::string& strPath)
{
    KXU_GUARD("KelXmlWriterHatchingPattern::WriteHatchingPatternFile", [&] {
        std::ostringstream os;
        os << KelQox3Document::XmlDeclaration() << "<" << qox3::RESOURCE_ROOT
           << st_Attr(qox3::A_XMLNS, KelQox3Document::NamespaceUri()) << ">\n";
        WriteContainer(nullptr, os, zContainer);
        os << "</" << qox3::RESOURCE_ROOT << ">\n";
        // The text is complete before the file is opened, so a pattern that fails to convert
        // throws before the path is opened.
        const std::string strText = os.str();
        mox::KxmStoreOutputFile zFile;
        if (!zFile.Open(strPath))
            mox::MogThrowStoreFileError(strPath);
        zFile.GetFile()->OnWrite(strText.data(), strText.size());
        // Has to follow the write: an exception on the way here skips it, and the file is then not
        // committed.
        zFile.Commit();
    });
}

void KelXmlWriterHatchingPattern::WriteOneHatchingPattern(const KelQox3XmlWriter* pzWriter, std::ostream& os,
                                                          const KxmHatchingPatternPtr& pzPattern)
{
    KXU_GUARD("KelXmlWriterHatchingPattern::WriteOneHatchingPattern", [&] {
        KXU_ASSERT(!pzPattern.IsNull());
        KxuAutoRestoreLocale zLocale;
        KxuString strName(pzPattern->GetName());
        const std::string& strLocal = strName.GetString();
        os << "<" << qox3::HATCHING_PATTERN << st_Attr(qox3::A_ID, std::to_string(pzPattern->GetId()));
        // A name takes one of three forms: the local text when it needs no encoding, else its
        // UTF-8 text when XML can carry that, else the UTF-8 text passed through the binary coder.
        // The last form adds a second attribute, which tells a reader that the name has to be
        // decoded.
        if (!KelXmlWriter::IsNeedEncode(strLocal)) {
            os << st_Attr(qox3::A_NAME, strLocal);
        } else {
            const std::string strUtf8 = strName.GetUTF8String();
            if (KelXmlWriter::IsWritableAsUTF8InXML(strUtf8))
                os << st_Attr(qox3::A_NAME, strUtf8);
            else
                os << st_Attr(qox3::A_NAME, KelBinaryDataCoder::Encode(strUtf8))
                   << st_Attr(qox3::A_ENCODE, qox3::TRUE_TEXT);
        }
        os << ">\n";
        for (int32_t iSub = 0; iSub < pzPattern->GetSubpatternCount(); ++iSub) {
            const mox::KxmHatchingSubpattern& zSub = pzPattern->GetSubpattern(iSub);
            // Angles are held in radians and written in degrees: PI / 4 comes out as 45. Pitch and
            // offset are written unconverted.
            os << "<" << qox3::SUBPATTERN << st_Attr(qox3::A_ANGLE, st_Number(zSub.dAngle * 180.0 / PI))
               << st_Attr(qox3::A_PITCH, st_Number(zSub.dPitch)) << st_Attr(qox3::A_OFFSET, st_Number(zSub.dOffset));
            if (zSub.pColor != nullptr) {
                int32_t iColor = 0;
                if (pzWriter != nullptr) {
                    iColor = pzWriter->GetMaterialColorIdInXml(zSub.pColor);
                } else {
                    // Without a writer the ids come from the session, so a pattern with a coloured
                    // subpattern must belong to one. A pattern without colours passes without a
                    // session.
                    KXU_ASSERT(pzPattern->GetModelSession() != 0);
                    iColor = pzPattern->GetModelSession()->GetMaterialColorId(zSub.pColor);
                }
                os << st_Attr(qox3::A_COLOR, std::to_string(iColor));
            }
            os << ">\n";
            for (int32_t iLine = 0; iLine < pzPattern->GetLinePatternCount(iSub); ++iLine) {
                const std::vector<mox::KxmHatchingStroke> vStrokes = pzPattern->GetStrokeArray(iSub, iLine);
                const std::string strV = st_Number(pzPattern->GetLinePatternV(iSub, iLine));
                // A line without strokes becomes an empty element that carries V alone; its U
                // value is not written.
                if (vStrokes.empty()) {
                    os << "<" << qox3::LINE << st_Attr(qox3::A_V, strV) << "/>\n";
                    continue;
                }
                // The strokes follow as element text, one pair to a row: (1, 0.5) and (2, 0.25)
                // give the rows "1 0.5" and "2 0.25".
                os << "<" << qox3::LINE << st_Attr(qox3::A_U, st_Number(pzPattern->GetLinePatternU(iSub, iLine)))
                   << st_Attr(qox3::A_V, strV) << ">\n";
                for (const mox::KxmHatchingStroke& zStroke : vStrokes)
                    os << st_Number(zStroke[0]) << " " << st_Number(zStroke[1]) << "\n";
                os << "</" << qox3::LINE << ">\n";
            }
            os << "</" << qox3::SUBPATTERN << ">\n";
        }
        os << "</" << qox3::HATCHING_PATTERN << ">\n";
    });
}

} // namespace vuq
