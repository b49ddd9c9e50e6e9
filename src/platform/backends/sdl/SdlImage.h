#pragma once
// Reading PNG files into textures (tests of the screenshots, tools).

#include <filesystem>
#include <memory>
#include <string>

namespace df {

class Texture;

/// The picture of a PNG file as straight RGBA; nullptr with the reason in _error.
std::shared_ptr<Texture> LoadPng(const std::filesystem::path& _file, std::string& _error);

}  // namespace df
