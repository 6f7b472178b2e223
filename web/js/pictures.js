// The pictures' copies and their markup. Every picture the pages show comes as WebP copies in the
// widths js/picture-widths.js lists, made by the artwork tools beside the JPEG or PNG (`a/b.jpg` at
// 360 pixels is `a/b-360.webp`); the JPEG or PNG itself is what an engine without WebP gets. The
// pages write all picture markup with these functions; the cache worker and the content check name
// the copies with pictureVariants too, so nothing here may touch the page while loading.

const PICTURE_FALLBACK_TYPES = { jpg: 'image/jpeg', png: 'image/png' };

// The WebP copies of a picture, narrowest first: [{ url, width }], the last one its full width.
function pictureVariants(path) {
  const stem = path.replace(/\.[a-z]+$/, '');
  return (PICTURE_WIDTHS[path] || []).map((width) => ({ url: `${stem}-${width}.webp`, width }));
}

// The srcset of a picture's WebP copies (each path encoded: a name may hold spaces).
function pictureSrcset(path) {
  return pictureVariants(path).map((v) => `${encodeURI(v.url)} ${v.width}w`).join(', ');
}

// A <picture> whose WebP copies the engine picks by `sizes` (the width the picture is shown at, as
// the sizes attribute writes it), with the original in its <img>; imgAttrs: the img's other
// attributes as markup (' alt="…"').
function pictureHtml(path, sizes, imgAttrs) {
  return `<picture><source type="image/webp" srcset="${escapeHtml(pictureSrcset(path))}" sizes="${escapeHtml(sizes)}">` +
    `<img src="${escapeHtml(path)}"${imgAttrs}></picture>`;
}

// Shows another picture in an <img> that pictureHtml wrote.
function setPicture(img, path) {
  const source = img.parentElement.querySelector('source');
  if (source) source.srcset = pictureSrcset(path);
  img.src = path;
}

/*
 * The background-image value of a picture shown about shownWidth CSS pixels wide (0 when unknown:
 * the full width): an image-set() of the WebP copies at the pixel density each gives there, from
 * which the engine takes the one that fits its screen, and the original at the density of the widest
 * copy, which only an engine without WebP takes.
 */
function pictureBackground(path, shownWidth) {
  const variants = pictureVariants(path);
  if (!variants.length) return `url('${path}')`;
  const full = variants[variants.length - 1].width;
  const density = (width) => `${+(width / (shownWidth > 0 ? shownWidth : full)).toFixed(3)}x`;
  const type = PICTURE_FALLBACK_TYPES[path.split('.').pop()];
  const options = variants.map((v) => `url('${v.url}') type('image/webp') ${density(v.width)}`);
  return `image-set(${options.join(', ')}, url('${path}') type('${type}') ${density(full)})`;
}
