#include "records/TutoData.h"

#include "platform/base/Log.h"

namespace df {

namespace {

bool ValidIndex(int _index, size_t _count) { return _index >= 0 && static_cast<size_t>(_index) < _count; }

}  // namespace

int TutoData::ImagesInPage(int _page) const {
  return ValidIndex(_page, m_Pages.size()) ? static_cast<int>(m_Pages[static_cast<size_t>(_page)].m_Images.size()) : 0;
}

int TutoData::TextsInPage(int _page) const {
  return ValidIndex(_page, m_Pages.size()) ? static_cast<int>(m_Pages[static_cast<size_t>(_page)].m_Texts.size()) : 0;
}

const ImageProp* TutoData::GetImageData(int _page, int _index) const {
  if (!ValidIndex(_page, m_Pages.size()) || !ValidIndex(_index, m_Pages[static_cast<size_t>(_page)].m_Images.size())) {
    Log::Error("ERROR: Page and/or index are invalid");
    return nullptr;
  }
  return &m_Pages[static_cast<size_t>(_page)].m_Images[static_cast<size_t>(_index)];
}

const TxtProp* TutoData::GetTextData(int _page, int _index) const {
  if (!ValidIndex(_page, m_Pages.size()) || !ValidIndex(_index, m_Pages[static_cast<size_t>(_page)].m_Texts.size())) {
    Log::Error("ERROR: Page and/or index are invalid");
    return nullptr;
  }
  return &m_Pages[static_cast<size_t>(_page)].m_Texts[static_cast<size_t>(_index)];
}

}  // namespace df
