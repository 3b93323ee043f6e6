/*
 * Builds the sentences in which image reading explains a refusal or remarks on a result. Each
 * function only assembles and returns text; the caller decides whether it becomes an error status,
 * which ends the reading, or a note added to an image that was read. Refusals mostly say what is
 * wrong with the file, and several add how to save it so that it can be read. The functions are
 * inline because several source files include this header.
 */
#pragma once
// The texts the image readers report to the user.
#include <cstdint>
#include <string>

namespace files::image_msg {

// The other messages put the file name in through here, so that it looks the same in all of them.
inline std::string quoted(const std::string& name) { return "\"" + name + "\""; }

inline std::string notAnImage(const std::string& name) {
  return "The file " + quoted(name) + " is not a TIFF or PNG image";
}

inline std::string jpeg(const std::string& name) {
  return "The image " + quoted(name) +
         " is compressed as JPEG, which changes the values along every grain boundary, so its labels and classes cannot "
         "be trusted: save the segmentation as TIFF or PNG";
}

// The reason completes the sentence after the colon, so it is a clause without a capital or full
// stop, such as "it has no valid image header". The PNG reader also passes on libpng's own error
// text here.
inline std::string damaged(const std::string& name, const std::string& reason) {
  return "The image " + quoted(name) + " is damaged or cut short: " + reason;
}

// Takes the sizes in 64 bits because they are reported as the header claims them, before they are
// known to fit an int: 40000 x 40000 is reported against a limit of 1073741824.
inline std::string tooLarge(const std::string& name, uint64_t width, uint64_t height, uint64_t most) {
  return "The image " + quoted(name) + " claims " + std::to_string(width) + " x " + std::to_string(height) +
         " pixels, more than the " + std::to_string(most) + " pixels an image may have";
}

// Judged from the amount of compressed data alone, before anything is decoded, whereas the text
// with a reason can also report a failure met during decoding.
inline std::string shorterThanClaimed(const std::string& name) {
  return "The image " + quoted(name) +
         " is damaged or cut short: it holds too few bytes for the pixels its header claims";
}

inline std::string empty(const std::string& name) { return "The image " + quoted(name) + " has no pixels"; }

inline std::string floatSamples(const std::string& name) {
  return "The image " + quoted(name) +
         " holds floating-point samples; labels and classes are whole numbers: save it with 8, 16 or 32-bit unsigned "
         "samples";
}

inline std::string signedSamples(const std::string& name) {
  return "The image " + quoted(name) +
         " holds signed samples; labels and classes are whole numbers from 0: save it with 8, 16 or 32-bit unsigned "
         "samples";
}

inline std::string bitsPerSample(const std::string& name, int bits) {
  return "The image " + quoted(name) + " has " + std::to_string(bits) +
         " bits per sample; 1, 8, 16 and 32-bit samples are read";
}

// The parameter hides the function's own name inside the body. A PNG with grey and alpha does not
// end here, as its alpha is dropped and it counts as one channel.
inline std::string channels(const std::string& name, int channels) {
  return "The image " + quoted(name) + " has " + std::to_string(channels) +
         " channels; a grey, palette or RGB image is read";
}

inline std::string colourWithoutGrainColour(const std::string& name) {
  return "The image " + quoted(name) +
         " is in colour: its grains are read by their colour, so name the grain colour as red,green,blue (0 to 255 "
         "each)";
}

// The PNG reader reports this for 16-bit colour before the general layout check, which gives the
// same text for any colour depth other than 8.
inline std::string colourDepth(const std::string& name) {
  return "The image " + quoted(name) + " is a colour image with more than 8 bits a channel; save it with 8";
}

inline std::string colourLayout(const std::string& name) {
  return "The image " + quoted(name) +
         " stores its colour channels in separate planes; save it with the channels of "
         "each pixel together";
}

inline std::string photometric(const std::string& name, int code) {
  return "The image " + quoted(name) + " is in a colour space this program does not read (TIFF photometric " +
         std::to_string(code) + ")";
}

inline std::string compression(const std::string& name, int code) {
  return "The image " + quoted(name) + " is compressed with a method this program cannot read (TIFF compression " +
         std::to_string(code) + ")";
}

// The page asked for comes before the page count, and both are int, so swapped arguments would
// still compile. Page 5 of a file with 3 gives "has 3 pages: there is no page 5".
inline std::string noSuchPage(const std::string& name, int page, int pages) {
  return "The image " + quoted(name) + " has " + std::to_string(pages) + (pages == 1 ? " page" : " pages") +
         ": there is no page " + std::to_string(page);
}

inline std::string firstPageRead(const std::string& name, int pages) {
  return quoted(name) + " holds " + std::to_string(pages) +
         " pages; the first was read (another is chosen by its number)";
}

inline std::string pageRead(const std::string& name, int page, int pages) {
  return "Page " + std::to_string(page) + " of the " + std::to_string(pages) + " pages of " + quoted(name) +
         " was read";
}

// A note, not a refusal: the image is still read, but its pixel size stays unset.
inline std::string programDefaultResolution(const std::string& name) {
  return "The resolution of " + quoted(name) +
         " is an image program's default, not a measured scale: it was not taken as the pixel size";
}

inline std::string alphaIgnored(const std::string& name) {
  return "The transparency of " + quoted(name) + " was left out; its grey values were read";
}

}  // namespace files::image_msg
