<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>StoryTr</name>
    <message>
        <source>nothing may follow &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the board is never opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the drill is never played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a saved board starts with &quot;nosettings&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nosettings is given twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not belong before the board is opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not belong before the drill&apos;s play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the story is longer than a day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a command of a saved board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is cut short (its last line &quot;%1&quot; is missing)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kel::AboutDialog</name>
    <message>
        <source>About Kelvaro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Kelvaro %1&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Training drills and tactics boards for soccer coaches.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent boards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent boards:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kel::BoardCommands</name>
    <message>
        <source>The board&apos;s own key (see its row above)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeline (playing)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click or drag along the bar under the board to go to any moment; the buttons beside it go to the start, pause, go to the end and change the speed, mark in and out a stretch and switch the loop: one drill (between two Enter ticks), the whole story or the marked stretch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing, paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P, then draw with the left button: a pen over the frozen moment, not in the story; it starts as you last set the pen on this board (purple freehand on a new one), shown in its chip (F5 colour, F6 kind, Backspace takes back, S saves a picture with it); the strokes go when playing goes on. Other keys and clicks do nothing while playing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live: play the board&apos;s story again from its start. Playing: carry on live from this very moment (paused if paused; the whole story is kept in recent boards, a saved board only watched in its own file)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>While playing: slower / faster (¼×, ½×, 1×, 2×, 4×)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>While playing: to the start / to the end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next pen colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next stroke kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take back the last stroke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear the drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save a picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the toolbar above the board (right-click the toolbar for the same); kept for the next time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make a video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make a video (MP4 or animated GIF) of what happened on the board; while playing, of the whole story, from the last Enter, or of the stretch marked on the timeline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full screen on and off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys and mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This list of keys (any key or click closes it)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the board: everything done on it since it opened, to a .kelvaro file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump to the end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>While a saved board plays: jump to its end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause / go on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause / go on: the board&apos;s clock stands still (live or playing); select, drag, the pen and the size keys still work, a kick or run starts when it goes on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carry on live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To the start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home / End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To the end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save a picture with the pen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kel::BoardKinds</name>
    <message>
        <source>%1 or %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Training  DribbleShoot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DribbleShoot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dribbling and finishing: two attackers, a slalom of five cones and a keeper in front of the goal. Touch a cone and the keeper rushes out; a ground shot the keeper reaches is &quot;No Good!!&quot;, a goal shows &quot;GOAL!!&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Training  3 : 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 : 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeping the ball: three attackers pass around one defender, who covers the passing lanes and wins the ball when it comes close.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Training  5 : 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 : 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeping the ball against two defenders: one wins the ball, the other blocks it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Training   3 : 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 : 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attacking a goal: three attackers against three defenders and a keeper.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelvaro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelvaro1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tactics board with your own team of ten field players and a keeper, placed in your formation and labelled with your member names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kelvaro2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tactics board with both teams, each in its formation; your team in blue, the opponents in red.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drill  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A drill of your own: players, keepers, computer defenders, equipment and marks where you put them, on the pitch you choose; then play it as any board.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kel::BoardToolbar</name>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed (%1 / %2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kel::BoardWindow</name>
    <message>
        <source>Playing is for watching: F9 carries on live from here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❚❚ Paused   F8: go on   F9: carry on live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>▶ Playing   F8: pause   F9: carry on live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   pen (P)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>❚❚ Paused   F8: go on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carried on live: the whole story is kept in recent boards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys and mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: keys and mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused: P turns the pen on, F9 carries on live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures (*.bmp *.jpg *.jpeg);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Going to %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kel::CommandLine</name>
    <message>
        <source>Usage: kelvaro [FILE.kelvaro | FILE.kelvaroplan]
A tactics board and training-drill program for soccer coaches.
FILE.kelvaro      a saved board: opens it and plays it
FILE.kelvaroplan  a session plan: opens it in the plan window
                  (a file renamed without its extension is
                  known by its first line)
Any other argument is ignored: the main menu opens alone.
One Kelvaro runs for each user and display: started again,
it hands its file to the running one, which opens it (once
an open board or dialog has closed), and ends; without a
file it brings the running main menu to the front.
--help            show this text
--version         show the version
See kelvaro(1).
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kelvaro: the running Kelvaro does not answer
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kel::FileDialogs</name>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Special file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kel::Handout</name>
    <message>
        <source>Training session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Team: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total: %1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the handout cannot be drawn on this device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kel::KeyHelp</name>
    <message>
        <source>Click a player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select it (on the tactics boards you can also drag it)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right-click the pitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected player runs there (in 3 : 1 and 5 : 2 the defenders start playing)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left-click the pitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The player at the ball kicks it there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lob the ball to the last point clicked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 … 9 (main row)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ball speed for the next kick: 1 slow … 9 fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse wheel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom in and out about the last point clicked (wherever the pointer is, an open name list too)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the pitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ / −</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All players bigger / smaller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, / .</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ball smaller / bigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start the drill again (everything back to its place)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pen on/off: with the pen on, hold the left button and draw (purple); the pen keeps its colour and kind, shown in a chip at the window&apos;s bottom left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With the pen on: next pen colour: purple, red, blue, yellow, white, black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With the pen on: next stroke kind: freehand; arrow (a pass: press, drag, release; the head lands where you let go); dashed arrow (a run). An arrow starts wherever you press, on a player or the ball too: it never kicks or selects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take back the last pen stroke (again and again, pen on or off)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear the drawing; the pen is purple freehand again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the board as a picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E / R / D / X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move your whole team left / right / up / down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Q / W / A / Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the opposing team left / right / up / down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide your names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide the opponents&apos; names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M / N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Names smaller / larger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double-click a name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose another member for that player from the list (double-click the name in the list; a list too long for its box scrolls with its scroll bar)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag the window&apos;s edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make the board bigger or smaller (it keeps its shape)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Member</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit both team names and up to forty member names per team.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose each team&apos;s formation (ten formations: 4-4-2 flat, diamond and box, 4-3-3, 3-5-2, three kinds of 4-5-1, 3-4-3, 4-4-2 with three holding midfielders).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The illustrated manual (several can be open at once).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coat Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pitch colour (Green or White) of the next board.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a saved board (a .kelvaro file) or a session plan (a .kelvaroplan file); dropping one on the menu opens it too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session plans: several boards in one plan with minutes and coaching points, a printable handout (PDF) and presenting on a projector (PageDown / PageUp step, Esc ends).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+O / Ctrl+Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open, as F3 does / quit Kelvaro; the menu bar above holds every command of this window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This list (any key or click closes it).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kel::MainMenuBar</name>
    <message>
        <source>No recent boards or plans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The boards you close and the plans you open show here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty this list; the boards and plans stay where they are</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a saved board or a session plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The boards and plans opened last, newest first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Session plans…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan a session: boards with minutes and coaching points, a handout, presenting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Kelvaro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Boards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New &amp;drill…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Design a drill of your own: players, keepers, defenders, equipment and marks where you put them; then play it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Member…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit the team names and member names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;System…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose each team&apos;s formation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pitch colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pitch colour of the next board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A green pitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A white pitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keys and mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the buttons and keys of this window do</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The illustrated manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Kelvaro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The version, and where Kelvaro keeps your settings and recent boards</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kel::MainStart</name>
    <message>
        <source>Not Found &quot;Kelvaro.ini&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kel::PenStrokes</name>
    <message>
        <source>arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dashed arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>freehand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>white</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>black</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kel::PictureAt</name>
    <message>
        <source>cancelled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kel::PictureWriter</name>
    <message>
        <source>the picture is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture is too large for a BMP file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kel::Plan</name>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this is not a Kelvaro session plan (it must begin with &quot;%1%2&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing may follow &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is cut short (its last line &quot;%1&quot; is missing)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entry %1 has no board (its lines begin with &quot;%2&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the board of entry %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the moment %1 ms is after the end of the board&apos;s story (%2 ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the stretch to present goes past the end of the board&apos;s story (%1 ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the stretch to present ends before it starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the boards of the plan play longer than a day in all (%1 ms up to entry %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a board&apos;s line before the first entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entry %1 has a second board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a board&apos;s line begins with &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 belongs before the first entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a plan holds at most %1 entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a line of a plan&apos;s head</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is given twice in entry %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 belongs before the entry&apos;s board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a line of a plan</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kel::PlanFile</name>
    <message>
        <source>Session plans (*.%1);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a session plan</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kel::PlanReading</name>
    <message>
        <source>Reading the plan…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kel::PlanWindow</name>
    <message>
        <source>e.g. Tuesday: pressing in the middle third</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add saved board…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coaching points, one a line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coaching points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Present from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Present to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Handout PDF…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Present</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No printer is set up; save the handout as a PDF instead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2 × %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The screen to present on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2: the first input to the end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a session plan Kelvaro can open:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session plan: %1%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, total %1 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the end (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. %2
%3 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a board Kelvaro can open:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A plan holds at most %1 entries.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The boards of a plan play at most a day in all; with this one they would play %1 hours.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>handout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF files (*.pdf);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Handout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is the plan itself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing the handout…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a board to the plan first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plan has changes that are not saved. Save them?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kel::PresentWindow</name>
    <message>
        <source>Presenting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plan has no entries   Esc: end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 / %2   %3   %4   PageDown: next   PageUp: back   Esc: end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>title card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kel::ProfileFile</name>
    <message>
        <source>it is larger than %1 MB, too large to be a settings file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kel::RecentList</name>
    <message>
        <source>%1 (session plan), %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kel::SafeSave</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file would be larger than this system allows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the symbolic links loop (too many levels of symbolic links)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no such file or folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no file can be made in its folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder forbids new files and no scratch file can be made in %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is not open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no copy of the old file can be kept in %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; the file was left as it was</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; the old file could not be put back either</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kel::StoryPlayer</name>
    <message>
        <source>no pictures to play the board with</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kel::TFrm_Anim</name>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kel::TFrm_Main</name>
    <message>
        <source>The question is in existence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>forced termination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Member</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MainMenu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ver 1.2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coat Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved boards and session plans (*.%1 *.%2);;Saved boards (*.%1);;Session plans (*.%2);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a board Kelvaro can open:
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kel::TFrm_Manual</name>
    <message>
        <source>Run  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kick  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Sides  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture Save  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pen  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pen Clear  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name Change  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Players Move  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name Visible  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Member  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select System  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following  is manual of &quot;DrribleShoot&quot;,&quot;3:1&quot;,&quot;5:2&quot;,&quot;3:3&quot;,&quot;Kelvaro1&quot;,&quot;Kelvaro2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Enter&quot;Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;S&quot;Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;P&quot;Key </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;C&quot;Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following  is manual of &quot;Kelvaro1&quot; , &quot;Kelvaro2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following  is manual of &quot;Member&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following  is manual of &quot;System&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kel::TFrm_Member</name>
    <message>
        <source>Member</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

The names stay in use until the program ends, but they were not saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kel::TFrm_PictureSave</name>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BMP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPG</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kel::TFrm_System</name>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MyTeam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EneTeam</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kel::TimelineBar</name>
    <message>
        <source>Live: F9 plays the board&apos;s story again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kel::TimelineButtons</name>
    <message>
        <source>Speed (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>drill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>whole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in–out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kel::designer::DesignerPanel</name>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror left and right: the selection, or all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap to a grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play the drill from this layout (F3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to the layout to edit it (F3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate	Ctrl+D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete	Del</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kel::designer::DrillEditor</name>
    <message>
        <source>%1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the ball</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nudge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reshape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not duplicated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not changed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kel::designer::ItemDialog</name>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Member</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Role</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dashed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kel::designer::Palette</name>
    <message>
        <source>Own player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defender: wins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defender: blocks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rival keeper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ball</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mini-goal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mannequin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ladder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hurdle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dashed line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone A</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kel::plan::PlanDocument</name>
    <message>
        <source>Edit title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit entry title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit coaching points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the picture&apos;s moment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the stretch to present</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove entry</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kel::story::DrillLayout</name>
    <message>
        <source>a player stands outside the pitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a player&apos;s number is not from %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a member name is longer than %1 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more than %1 own players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more than %1 opponents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more than %1 neutral players</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more than one keeper of a side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more than %1 pieces of equipment and marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a mark&apos;s colour is none of the pen&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a piece of equipment is outside the pitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a zone is outside the pitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a line is outside the pitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a text is outside the pitch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a text&apos;s size is not from %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a text is longer than %1 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the title is longer than %1 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the ball is outside the pitch</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kel::story::Library</name>
    <message>
        <source>No category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warm-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rondo / possession</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dribbling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finishing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small-sided game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set piece</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tactics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kel::story::RecentBoards</name>
    <message>
        <source>Closed boards cannot be kept in &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no free name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not said again until Kelvaro starts anew.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kel::story::Story</name>
    <message>
        <source>minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the moment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the stretch to present</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a position (a share of the pitch, 0 to 1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a position must be 0..1 (a share of the pitch)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of the pen&apos;s colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a player&apos;s number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a defender&apos;s role is win or block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is nothing a drill places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pitch comes before anything is placed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pitch is full, half, half goal or grass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a zone is rect or ellipse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a text&apos;s size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no line of a drill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a drill&apos;s layout takes at most %1 lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a coordinate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a virtual-key code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a picture format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown mouse button &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 up or %1 down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a flag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a formation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a board mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a member count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a list length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the seed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>team my or team enemy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>members takes my|enemy, the count read, the list&apos;s length and the names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>members my or members enemy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more names than the list&apos;s length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more than %1 names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>coat is green or white</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>flags are 0 or 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>open takes a board mode %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this is not a saved Kelvaro board (it must begin with &quot;%1%2&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>\u must be followed by {HEX}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>\u{...} takes 1 to 6 hex digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>\u{...} is not a character number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown escape \%1 in a quoted name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a quoted name is not closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a quoted name must be followed by a blank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must be %2..%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes %2 argument(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the format version is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %1 was saved by a newer Kelvaro (%2 format %3%4); this one reads format %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, Kelvaro %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown %1 format %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kel::story::StoryFile</name>
    <message>
        <source>Saved boards (*.%1);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is too large to be %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a saved board</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kel::video::BoardClip</name>
    <message>
        <source>cancelled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kel::video::EncoderModule</name>
    <message>
        <source>%1: cannot be loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not this program&apos;s video module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 belongs to another build of the program (version %2, this one needs %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>install the package kelvaro-video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>build the program with FFmpeg&apos;s libraries installed (libavcodec, libavformat, libavfilter, libswscale, libavutil: see scripts/packages.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no folder to look in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is in none of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the video encoder module cannot be loaded: %1; %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kel::video::StoryVideo</name>
    <message>
        <source>the story cannot be played: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the story ends before the video&apos;s start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the story&apos;s board ended: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kel::video::VideoEncoder</name>
    <message>
        <source>the frame rate is 1 to 100 per second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a GIF plays at most %1 frames per second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the video encoder module cannot start (version %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the video is not open</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kel::video::VideoMaker</name>
    <message>
        <source>%1 min %2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A video is being made; wait for it or cancel it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animated GIF (*.gif)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP4 video (*.mp4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Making the video…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame %1 of %2, about %3 left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The video cannot be made: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kel::video::VideoOptionsDialog</name>
    <message>
        <source>Make a video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP4 video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animated GIF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frames per second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>25</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>719 × 640</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1438 × 1280 (2×)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From the last Enter to the end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From the last Enter to now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The whole story (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The marked stretch, in to out (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save video…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
