// The leadership message: switching between the chair's and the chief executive's voice.

// What the panel shows for each leader; msg is the id of that leader's message.
const LEADERS = {
  chair: {
    photo: 'assets/images/portrait-chair.jpg',
    alt: 'Ruth Brennan, Chair',
    name: 'Ruth Brennan',
    title: 'Chair',
    sig: 'Ruth Brennan',
    hint: 'Click to read CEO message',
    msg: 'msg-chair',
  },
  ceo: {
    photo: 'assets/images/portrait-ceo.jpg',
    alt: 'Graham Tessier, Chief Executive Officer',
    name: 'Graham Tessier',
    title: 'Chief Executive Officer',
    sig: 'Graham Tessier',
    hint: 'Click to read Chair message',
    msg: 'msg-ceo',
  },
};
// The portrait fades out over this long, then the next picture fades in over the same time.
const LEADER_FADE_MS = 300;
// After the fade-in (plus a little), the inline transition goes and the hover zoom applies again.
const LEADER_SETTLE_MS = 320;
// While the portrait fades only its opacity animates: a hover zoom does not join in.
const LEADER_FADE_TRANSITION = 'opacity 0.3s ease, transform 0s, filter 0s';

// The leader whose message is shown; the markup starts with the chair's.
let leaderCurrent = 'chair';
// The widths the avatars and the portrait are shown at (the sizes attribute of their pictures).
const LEADER_AVATAR_SIZES = '48px';
const LEADER_PHOTO_SIZES = '280px';

// Writes the portraits: each avatar's face and the photo of the leader whose message the panel
// starts with (js/start.js, at load).
function placeLeaderPortraits() {
  for (const key of Object.keys(LEADERS)) {
    const avatar = document.getElementById(`avatar-${key}`);
    if (avatar) avatar.innerHTML = pictureHtml(LEADERS[key].photo, LEADER_AVATAR_SIZES, ` alt="${escapeHtml(LEADERS[key].name)}"`);
  }
  const wrap = document.querySelector('.leader-photo-wrap');
  const first = LEADERS[leaderCurrent];
  if (wrap) wrap.insertAdjacentHTML('afterbegin', pictureHtml(first.photo, LEADER_PHOTO_SIZES, ` id="leader-photo" alt="${escapeHtml(first.alt)}"`));
}

function switchLeader(key) {
  if (key === leaderCurrent || !LEADERS[key]) return;
  leaderCurrent = key;
  const leader = LEADERS[key];

  // Each switch chains its own pair of timers; they fire in order, so the last switch wins.
  const photo = document.getElementById('leader-photo');
  if (photo) {
    photo.style.transition = LEADER_FADE_TRANSITION;
    photo.style.opacity = '0';
    setTimeout(() => {
      setPicture(photo, leader.photo);
      photo.alt = leader.alt;
      photo.style.opacity = '1';
      setTimeout(() => {
        photo.style.transition = '';
      }, LEADER_SETTLE_MS);
    }, LEADER_FADE_MS);
  }

  const texts = { 'leader-name': leader.name, 'leader-title': leader.title, 'leader-sig': leader.sig, 'leader-toggle-hint': leader.hint };
  for (const [id, text] of Object.entries(texts)) {
    const el = document.getElementById(id);
    if (el) el.textContent = text;
  }

  document.querySelectorAll('.leader-msg').forEach((el) => el.classList.remove('active'));
  const msg = document.getElementById(leader.msg);
  if (msg) msg.classList.add('active');

  document.querySelectorAll('.leader-avatar-btn').forEach((el) => el.classList.remove('active'));
  const avatar = document.getElementById(`avatar-${key}`);
  if (avatar) avatar.classList.add('active');
}

function toggleLeader() {
  switchLeader(leaderCurrent === 'chair' ? 'ceo' : 'chair');
}
