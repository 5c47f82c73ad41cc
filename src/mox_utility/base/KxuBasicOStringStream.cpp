/*
 * Collects stream output in a string through the virtual buffer functions and reads it back from a
 * separate position, so reading removes nothing from the text.
 */
#include "mox_utility/base/KxuBasicOStringStream.h"

#include <locale>

KxuStringBuf::~KxuStringBuf()
{
    pubsync();
}

KxuStringBuf::int_type KxuStringBuf::overflow(int_type c)
{
    // Nothing is stored, but the result must differ from the end-of-file value, which would report
    // a failure to the stream.
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return 0;
    m_strText.push_back(traits_type::to_char_type(c));
    return c;
}

KxuStringBuf::int_type KxuStringBuf::underflow()
{
    if (m_nReadPos < m_strText.size())
        return traits_type::to_int_type(m_strText[m_nReadPos]);
    return traits_type::eof();
}

KxuStringBuf::int_type KxuStringBuf::uflow()
{
    int_type c = underflow();
    if (!traits_type::eq_int_type(c, traits_type::eof()))
        ++m_nReadPos;
    return c;
}

KxuBasicOStringStream::KxuBasicOStringStream() : KxuOstream(nullptr)
{
    // The base is constructed before the member buffer exists, so it starts with null. Attaching
    // the buffer here also clears the bad state that a null buffer sets.
    rdbuf(&m_zBuf);
    imbue(std::locale::classic());
}

KxuBasicOStringStream::~KxuBasicOStringStream() = default;
