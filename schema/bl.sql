CREATE TABLE fbl (Numdoc INTEGER, DateDoc TEXT, DateNum INTEGER, Codeclient INTEGER, CodeProd INTEGER, Um TEXT, Qte INTEGER, Pu INTEGER, Mnt INTEGER, camion TEXT, chauf TEXT, mat TEXT);
CREATE INDEX fbl_numdoc_prod ON fbl (Numdoc, CodeProd);
CREATE INDEX fbl_calendar ON fbl ((substr(DateDoc,1,2)+31*substr(DateDoc,4,2)+372*substr(DateDoc,-4)), Numdoc);
CREATE INDEX fbl_client ON fbl (Codeclient);
CREATE INDEX fbl_prod ON fbl (CodeProd);
